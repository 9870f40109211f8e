// The catalogue the program ships: its fixed records, its shape, its notes and its limits.
#include "catalogue/Catalogue.h"
#include "catalogue/Fields.h"
#include "catalogue/Loader.h"

#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testcases::PrintTo;

struct Identity {
    int number;
    Text meaning;
    Text infinitive;
    Text level;
};

std::vector<Identity> ReadIdentities() {
    std::ifstream file(VERB_IDENTITIES_FILE);
    std::vector<Identity> identities;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        Identity identity;
        std::string number;
        std::getline(fields, number, '\t');
        std::getline(fields, identity.meaning, '\t');
        std::getline(fields, identity.infinitive, '\t');
        std::getline(fields, identity.level, '\t');
        identity.number = std::stoi(number);
        identities.push_back(identity);
    }
    return identities;
}

/// The code points of a UTF-8 text; an invalid sequence gives 0xFFFFFFFF.
std::vector<std::uint32_t> CodePoints(const Text& text) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        std::uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        if (i + length > text.size()) {
            points.push_back(0xFFFFFFFF);
            break;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            point = (next & 0xC0) == 0x80 ? (point << 6) | (next & 0x3F) : 0xFFFFFFFF;
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

/// The text with its ASCII letters in lower case; other bytes are kept.
Text Lowercase(Text text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

bool IsLetterByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

/// Whether the phrase stands in the text as whole words: "wed ou wedded" is in "participe wed
/// ou wedded." but not in "unwed ou weddedness".
bool HoldsWords(const Text& text, const Text& phrase) {
    for (std::size_t at = text.find(phrase); at != Text::npos; at = text.find(phrase, at + 1)) {
        const std::size_t end = at + phrase.size();
        if ((at == 0 || !IsLetterByte(text[at - 1])) &&
            (end == text.size() || !IsLetterByte(text[end]))) {
            return true;
        }
    }
    return false;
}

bool FitsWindows1252(std::uint32_t point) {
    static const std::array<std::uint32_t, 27> upperHalfExtras = {
        0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
        0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    if ((point >= 0x20 && point < 0x7F) || (point >= 0xA0 && point <= 0xFF)) {
        return true;
    }
    for (const std::uint32_t extra : upperHalfExtras) {
        if (point == extra) {
            return true;
        }
    }
    return false;
}

/// The paragraphs of a note, in lower case: its fields after the label.
std::vector<Text> LowercaseParagraphs(const Text& note) {
    std::vector<Text> paragraphs;
    for (Text rest = Remainder(note, FirstField(note)); !rest.empty();
         rest = Remainder(rest, FirstField(rest))) {
        paragraphs.push_back(Lowercase(FirstField(rest)));
    }
    return paragraphs;
}

/// Whether a paragraph tells the learner what the quiz makes of a form it sets apart: what the
/// table does with it, that it is old, that it belongs to a regular use or another verb, or that
/// it is a mistake.
bool TellsWhatTheQuizMakesOfIt(const Text& paragraph) {
    // "le tableau" alone may be a painting.
    const std::array<Text, 9> tellings = {"le tableau donne",
                                          "le tableau ne donne",
                                          "le tableau laisse",
                                          "vieilli",
                                          "ancien",
                                          "archaïque",
                                          "autre verbe",
                                          "et non",
                                          "jamais"};
    for (const Text& telling : tellings) {
        if (paragraph.find(telling) != Text::npos) {
            return true;
        }
    }
    return HoldsWords(paragraph, "régulier");
}

TEST(ShippedCatalogueTest, TheHeaderNamesTheColumns) {
    EXPECT_EQ(CatalogueText(0),
              "Verbe:infinitif:prétérit 1:prétérit 2:part. passé 1:part. passé 2:niveau");
}

TEST(ShippedCatalogueTest, EveryRecordHasItsNumberMeaningInfinitiveAndLevel) {
    const std::vector<Identity> identities = ReadIdentities();
    ASSERT_EQ(identities.size(), 209u);
    for (const Identity& identity : identities) {
        const Text record = CatalogueText(identity.number);
        ASSERT_TRUE(CheckRecord(record)) << identity.number << " " << record;
        const std::vector<Text> fields = SplitFields(record, 7);
        EXPECT_EQ(fields[0], identity.meaning) << identity.number;
        EXPECT_EQ(fields[1], identity.infinitive) << identity.number;
        EXPECT_EQ(fields[6], identity.level) << identity.number;
    }
}

TEST(ShippedCatalogueTest, TellingRecordsStandAsWritten) {
    const std::vector<std::pair<int, Text>> telling = {
        {3, "aller:go:went::gone::1"},
        {2, "âbimer:spoil:spoilt:spoiled:spoilt:spoiled:1"},
        {27, "chanter (coq):crow:crowed:crew:crowed::3"},
        {28, "charger:lade:laded::laden:laded:3"},
        {47, "débarasser:rid:ridded:rid::rid:2"},
        {129, "oser:dare:dared:dare:::3"},
        {52, "défoncer, enfoncer:stave (in):staved:stove:staved:stove:3"},
        {93, "frapper:strike:struck::struck:stricken:1"},
        {401, "abandonner:"},
        {403, "aller:He went to bed around 9 PM."},
        {423,
         "casser:She broke my heart. (elle m'a brisé le coeur):The engine broke out after a "
         "few miles."},
        {425, "cesser de:He quit smoking:il a arrêté de fumer"},
        {412,
         "atterrir (viser)trop court:ou viser trop court:de même 'overshoot' signifie 'viser "
         "trop long'"},
        {451, "défaire:unmake:unmade::unmade:"}};
    for (const auto& [number, text] : telling) {
        EXPECT_EQ(CatalogueText(number), text) << number;
    }
}

TEST(ShippedCatalogueTest, FormsAreEmptyWhereTheShapeSaysAndNowhereElse) {
    std::array<int, 7> empties{};
    for (int n = 1; n <= 209; ++n) {
        const std::vector<Text> fields = SplitFields(CatalogueText(n), 7);
        for (std::size_t p = 0; p < 7; ++p) {
            empties[p] += fields[p].empty() ? 1 : 0;
            for (const char c : fields[p]) {
                if (p >= 1 && p <= 5) {
                    EXPECT_FALSE(c >= 'A' && c <= 'Z') << n << ": forms are lower case";
                }
            }
            EXPECT_EQ(fields[p].find_first_not_of(' '), fields[p].empty() ? Text::npos : 0u)
                << n << " field " << p << " starts with a space";
            EXPECT_TRUE(fields[p].empty() || fields[p].back() != ' ') << n << " field " << p;
        }
        EXPECT_TRUE(fields[6] == "1" || fields[6] == "2" || fields[6] == "3") << n;
    }
    EXPECT_EQ(empties, (std::array<int, 7>{0, 0, 0, 170, 2, 162, 0}));
    EXPECT_TRUE(SplitFields(CatalogueText(47), 7)[4].empty());
    EXPECT_TRUE(SplitFields(CatalogueText(129), 7)[4].empty());
}

TEST(ShippedCatalogueTest, EveryVerbHasANoteWithALabelAndFewParagraphs) {
    for (int n = 401; n <= 609; ++n) {
        const Text note = CatalogueText(n);
        ASSERT_FALSE(FirstField(note).empty()) << n << " has no label";
        if (n == 401 || n == 451 || n == 412 || n == 425) {
            continue;  // the fixed notes above, kept as they stand
        }
        const std::vector<Text> fields = SplitFields(note, 6);
        EXPECT_FALSE(fields[1].empty()) << n << " has no paragraph";
        EXPECT_TRUE(fields[5].empty()) << n << " has more than four paragraphs";
        EXPECT_NE(note.back(), ':') << n;
        EXPECT_EQ(note.find("::"), Text::npos) << n << " has an empty paragraph";
    }
}

TEST(ShippedCatalogueTest, NotesNameEveryFormTheQuizAsks) {
    // The quiz asks each form of the record: a note that never names one leaves the learner
    // without it.
    for (int n = 1; n <= 209; ++n) {
        if (n == 1 || n == 3 || n == 12 || n == 23) {
            continue;  // their notes are fixed as they stand
        }
        const std::vector<Text> record = SplitFields(CatalogueText(n), 7);
        const Text note = Lowercase(CatalogueText(400 + n));
        for (std::size_t p = 2; p <= 5; ++p) {
            EXPECT_TRUE(record[p].empty() || HoldsWords(note, record[p]))
                << 400 + n << " never names " << record[p];
        }
    }
}

TEST(ShippedCatalogueTest, NotesGiveTwoFormsInTheOrderOfTheirRecord) {
    // The quiz asks the forms in the record's order: a note writing "gilded ou gilt" for
    // "gilt:gilded" teaches them the other way round.
    const std::array<Text, 5> separators = {" ou ", ", ou ", " or ", " et ", ", "};
    for (int n = 1; n <= 209; ++n) {
        const std::vector<Text> record = SplitFields(CatalogueText(n), 7);
        const Text note = Lowercase(CatalogueText(400 + n));
        for (const auto& [first, second] :
             {std::pair{record[2], record[3]}, std::pair{record[4], record[5]}}) {
            if (first.empty() || second.empty() || first == second) {
                continue;
            }
            for (const Text& separator : separators) {
                EXPECT_FALSE(HoldsWords(note, second + separator + first))
                    << 400 + n << " writes \"" << second << separator << first << "\"";
            }
        }
    }
}

TEST(ShippedCatalogueTest, NotesTellWhatTheQuizMakesOfARegularFormTheRecordLacks) {
    // "On rencontre aussi telecasted" reads as a form to learn, and the quiz then marks it wrong.
    for (int n = 1; n <= 209; ++n) {
        const std::vector<Text> record = SplitFields(CatalogueText(n), 7);
        const Text infinitive = record[1].substr(0, record[1].find(' '));  // stave (in)
        const Text regular = infinitive + (infinitive.back() == 'e' ? "d" : "ed");
        if (regular == record[2] || regular == record[3] || regular == record[4] ||
            regular == record[5]) {
            continue;
        }
        for (const Text& paragraph : LowercaseParagraphs(CatalogueText(400 + n))) {
            EXPECT_TRUE(!HoldsWords(paragraph, regular) || TellsWhatTheQuizMakesOfIt(paragraph))
                << 400 + n << " names " << regular << " without saying the table lacks it";
        }
    }
}

struct SetApartCase {
    std::string name;
    int note;
    Text form;
    /// The tense in which the note sets the form apart; empty when the record never gives it.
    Text tense;
};

class SetApartFormTest : public testing::TestWithParam<SetApartCase> {};

TEST_P(SetApartFormTest, IsNamedWithWhatTheQuizMakesOfIt) {
    const SetApartCase& setApart = GetParam();
    int naming = 0;
    for (const Text& paragraph : LowercaseParagraphs(CatalogueText(setApart.note))) {
        if (!HoldsWords(paragraph, setApart.form) || paragraph.find(setApart.tense) == Text::npos) {
            continue;
        }
        ++naming;
        EXPECT_TRUE(TellsWhatTheQuizMakesOfIt(paragraph)) << setApart.note << ": " << paragraph;
    }
    EXPECT_GT(naming, 0) << setApart.note << " no longer names " << setApart.form;
}

// Forms that a note names beside its verb's own, out of the table or in another of its columns.
INSTANTIATE_TEST_SUITE_P(
    Notes, SetApartFormTest,
    testing::Values(SetApartCase{"Spring419SprungAsPreterite", 419, "sprung", "prétérit"},
                    SetApartCase{"Beget472Begat", 472, "begat", ""},
                    SetApartCase{"Spin487Span", 487, "span", ""},
                    SetApartCase{"Chide500Chid", 500, "chid", ""},
                    SetApartCase{"Chide500Chidden", 500, "chidden", ""},
                    SetApartCase{"Heave512Hove", 512, "hove", ""},
                    SetApartCase{"Blend517Blent", 517, "blent", ""},
                    SetApartCase{"Plead540Pled", 540, "pled", ""},
                    SetApartCase{"Stink552StunkAsPreterite", 552, "stunk", "prétérit"},
                    SetApartCase{"Shrink561ShrunkAsPreterite", 561, "shrunk", "prétérit"}),
    testcases::CaseName);

TEST(ShippedCatalogueTest, NotesSpellFrenchWordsWithTheLigatureOe) {
    // Windows-1252 holds the ligature, so "coeur" is a misspelling in French; "oe" stays right in
    // English words (shoe, does).
    const std::array<Text, 9> withoutLigature = {"coeur", "oeil",  "oeuf",  "oeuvre", "soeur",
                                                 "voeu",  "boeuf", "noeud", "moeurs"};
    for (int n = 401; n <= 609; ++n) {
        if (n == 423) {
            continue;  // a fixed note, kept as it stands
        }
        const Text note = Lowercase(CatalogueText(n));
        for (const Text& word : withoutLigature) {
            EXPECT_EQ(note.find(word), Text::npos) << n << " writes \"" << word << "\"";
        }
    }
}

TEST(ShippedCatalogueTest, NotesNeverLetTheEnglishArticleReadAsTheFrenchVerbA) {
    // In "Le nom a swing désigne" or "a creep est un type" the English article first reads as
    // the French "a"; "Le nom swing (a swing) désigne" reads at once.
    const std::array<Text, 3> frenchVerbs = {"est", "désigne", "signifie"};
    for (int n = 401; n <= 609; ++n) {
        for (const Text& paragraph : LowercaseParagraphs(CatalogueText(n))) {
            std::istringstream words(paragraph);
            std::vector<Text> seen{std::istream_iterator<Text>(words),
                                   std::istream_iterator<Text>()};
            for (std::size_t at = 1; at + 1 < seen.size(); ++at) {
                if (seen[at] != "a") {
                    continue;
                }
                EXPECT_NE(seen[at - 1], "nom") << n << " writes \"nom a " << seen[at + 1] << "\"";
                for (const Text& verb : frenchVerbs) {
                    const bool bareWord =
                        std::all_of(seen[at + 1].begin(), seen[at + 1].end(),
                                    [](char c) { return IsLetterByte(c) || c == '-'; });
                    EXPECT_FALSE(bareWord && at + 2 < seen.size() && seen[at + 2] == verb)
                        << n << " writes \"a " << seen[at + 1] << " " << verb << "\"";
                }
            }
        }
    }
}

TEST(ShippedCatalogueTest, NoteSentencesOpenOnARegisterWithAFullPhrase) {
    // "Familier, a creep..." heads a sentence with a bare adjective; "En langage familier, ..."
    // says what is familiar.
    for (int n = 401; n <= 609; ++n) {
        const Text note = CatalogueText(n);
        for (const Text& bare : {Text("Familier, "), Text("Familière, ")}) {
            EXPECT_EQ(note.find(bare), Text::npos) << n << " opens a sentence with " << bare;
        }
    }
}

TEST(ShippedCatalogueTest, ExamplesOfVerbsWhoseFormsAreAllAlikeShowThePast) {
    // "We split the bill." could be the present; "Last night we split the bill." cannot. A time
    // word or a past verb beside the form shows the past; only I, you, we and they leave the
    // form itself silent, since he, she and it would take an s in the present.
    const std::set<Text> presentOnPurpose = {"I bet", "You bet"};
    std::set<Text> pastMarkers = {"yesterday", "last", "ago", "already",
                                  "didn't",    "have", "has", "had"};
    for (int n = 1; n <= 209; ++n) {
        const std::vector<Text> record = SplitFields(CatalogueText(n), 7);
        for (const Text& preterite : {record[2], record[3]}) {
            if (!preterite.empty() && preterite != record[1]) {
                pastMarkers.insert(preterite);
            }
        }
    }
    for (int n = 1; n <= 209; ++n) {
        const std::vector<Text> record = SplitFields(CatalogueText(n), 7);
        const Text form = record[1];
        if (record[2] != form || record[4] != form || !record[3].empty() || !record[5].empty()) {
            continue;
        }
        const Text note = CatalogueText(400 + n);
        for (const char* subject : {"I", "You", "you", "We", "we", "They", "they"}) {
            const Text example = Text(subject) + " " + form;
            if (presentOnPurpose.count(example) > 0) {
                continue;
            }
            for (std::size_t at = note.find(example); at != Text::npos;
                 at = note.find(example, at + 1)) {
                const std::size_t after = at + example.size();
                if ((at > 0 && IsLetterByte(note[at - 1])) ||
                    (after < note.size() && IsLetterByte(note[after]))) {
                    continue;
                }
                const std::size_t start = note.find_last_of(".!?):", at) + 1;
                const Text sentence = note.substr(start, note.find_first_of(".!?(:", at) - start);
                std::istringstream words(Lowercase(sentence));
                bool past = false;
                for (Text word; words >> word;) {
                    word.erase(word.find_last_not_of(",;") + 1);
                    past = past || pastMarkers.count(word) > 0 ||
                           (word.size() > 3 && word.ends_with("ed"));
                }
                EXPECT_TRUE(past) << 400 + n << " may read as the present: " << sentence;
            }
        }
    }
}

TEST(ShippedCatalogueTest, NoteSentencesStartWithACapitalAfterTheirFullStop) {
    for (int n = 401; n <= 609; ++n) {
        const Text note = CatalogueText(n);
        for (std::size_t at = 0; at + 2 < note.size(); ++at) {
            const char next = note[at + 2];
            if (note[at + 1] != ' ') {
                continue;
            }
            if (note[at] == '.' || note[at] == '!' || note[at] == '?') {
                EXPECT_FALSE(next >= 'a' && next <= 'z')
                    << n << ": a sentence starts in lower case at " << note.substr(at, 20);
            }
            if (note[at] == ')') {
                EXPECT_FALSE(next >= 'A' && next <= 'Z')
                    << n << ": no full stop after the translation before " << note.substr(at, 20);
            }
        }
    }
}

TEST(ShippedCatalogueTest, NoteParagraphsStartWithACapital) {
    // A paragraph opens on a capital whether it holds a sentence or an expression ("Hidden
    // costs = des frais cachés"), as an expression does after a full stop.
    for (int n = 402; n <= 609; ++n) {
        if (n == 412 || n == 425 || n == 451) {
            continue;  // the fixed notes, kept as they stand
        }
        const Text note = CatalogueText(n);
        for (Text rest = Remainder(note, FirstField(note)); !rest.empty();
             rest = Remainder(rest, FirstField(rest))) {
            const Text paragraph = FirstField(rest);
            const bool lowerAscii = paragraph[0] >= 'a' && paragraph[0] <= 'z';
            // à to ÿ in UTF-8: 0xC3 then 0xA0 to 0xBF.
            const bool lowerAccented = paragraph.size() > 1 &&
                                       static_cast<unsigned char>(paragraph[0]) == 0xC3 &&
                                       static_cast<unsigned char>(paragraph[1]) >= 0xA0;
            EXPECT_FALSE(lowerAscii || lowerAccented)
                << n << ": a paragraph starts in lower case at " << paragraph.substr(0, 30);
        }
    }
}

TEST(ShippedCatalogueTest, EntriesAreOnlyTheHeaderRecordsAndNotes) {
    for (const auto& [number, text] : ShippedCatalogue().Entries()) {
        EXPECT_TRUE(number == 0 || (number >= 1 && number <= 209) ||
                    (number >= 401 && number <= 609))
            << number;
    }
    EXPECT_EQ(ShippedCatalogue().Entries().size(), 1u + 209u + 209u);
}

TEST(ShippedCatalogueTest, EveryEntryFitsTheOriginalLimits) {
    for (const auto& [number, text] : ShippedCatalogue().Entries()) {
        const std::vector<std::uint32_t> points = CodePoints(text);
        EXPECT_LE(points.size(), 1023u) << number;
        for (const std::uint32_t point : points) {
            EXPECT_TRUE(FitsWindows1252(point)) << number << " holds U+" << std::hex << point;
        }
    }
}

TEST(ShippedCatalogueTest, NotesStayAShortRead) {
    // Well inside an entry's 1023 characters, so that a fuller note still reads at one sitting.
    for (int n = 401; n <= 609; ++n) {
        EXPECT_LT(CodePoints(CatalogueText(n)).size(), 800u) << n;
    }
}

TEST(ShippedCatalogueTest, LoadsWithoutWarning) {
    std::vector<int> warnings;
    const LoadedCatalogue loaded =
        LoadCatalogue(ShippedCatalogue(), [&](int number) { warnings.push_back(number); });
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(loaded.Count(), 209);
}

}  // namespace
