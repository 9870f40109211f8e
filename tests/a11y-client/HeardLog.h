// The log the accessibility client writes: one line a thing heard, UTF-8, flushed as written so
// that a script waiting for a line reads it as soon as it is heard.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class HeardLog {
public:
    /// Opens `path` (a Windows path), emptied; `Open()` says whether it could.
    explicit HeardLog(const std::wstring& path);
    ~HeardLog();
    HeardLog(const HeardLog&) = delete;
    HeardLog& operator=(const HeardLog&) = delete;

    bool Open() const { return file != nullptr; }
    /// Writes `line` and its end, then flushes.
    void Write(std::string_view line);

private:
    std::FILE* file;
};
