// The log the accessibility client writes, a line at a time.
#include "HeardLog.h"

HeardLog::HeardLog(const std::wstring& path) : file(_wfopen(path.c_str(), L"wb")) {}

HeardLog::~HeardLog() {
    if (file != nullptr) {
        std::fclose(file);
    }
}

void HeardLog::Write(std::string_view line) {
    if (file == nullptr) {
        return;
    }
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    std::fflush(file);
}
