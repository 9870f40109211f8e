// The loader on small fixture catalogues: which warnings, which rows, which count.
#include "catalogue/Loader.h"

#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testcases::PrintTo;

/// A catalogue of `count` valid records "meaning n:inf n:pret:::part:1", minus or plus changes.
std::string FixtureSource(int count) {
    std::string source =
        "0\tVerbe:infinitif:prétérit 1:prétérit 2:part. passé 1:part. passé 2:niveau\n";
    for (int n = 1; n <= count; ++n) {
        const std::string k = std::to_string(n);
        source += k + "\tsens " + k + ":inf" + k + ":pret" + k + "::part" + k + "::1\n";
    }
    return source;
}

struct Loaded {
    LoadedCatalogue catalogue;
    std::vector<int> warnings;
};

Loaded Load(const std::string& source) {
    Loaded result;
    result.catalogue = LoadCatalogue(Catalogue::FromSource(source),
                                     [&](int number) { result.warnings.push_back(number); });
    return result;
}

std::vector<int> RowNumbers(const LoadedCatalogue& loaded) {
    std::vector<int> numbers;
    for (const LoadedVerb& verb : loaded.Rows) {
        numbers.push_back(verb.Number);
    }
    return numbers;
}

TEST(LoaderTest, AFullCatalogueLoadsEveryRecordInOrder) {
    const Loaded loaded = Load(FixtureSource(209));
    EXPECT_TRUE(loaded.warnings.empty());
    ASSERT_EQ(loaded.catalogue.Count(), 209);
    EXPECT_EQ(loaded.catalogue.Titles[2], "prétérit 1");
    EXPECT_EQ(loaded.catalogue.Rows[0].Fields,
              (VerbRecord{"sens 1", "inf1", "pret1", "", "part1", "", "1"}));
    EXPECT_EQ(loaded.catalogue.Rows[208].Number, 209);
}

TEST(LoaderTest, AMalformedRecordIsReportedAndLaterRowsMoveUp) {
    std::string source = FixtureSource(209);
    source.replace(source.find("5\tsens 5:"), 9, "5\tsens 5 ");  // five colons left
    const Loaded loaded = Load(source);
    EXPECT_EQ(loaded.warnings, std::vector<int>{5});
    ASSERT_EQ(loaded.catalogue.Count(), 208);
    EXPECT_EQ(loaded.catalogue.Rows[3].Number, 4);
    EXPECT_EQ(loaded.catalogue.Rows[4].Number, 6);
    EXPECT_EQ(loaded.catalogue.Rows[4].Fields[verb::Meaning], "sens 6");
    EXPECT_EQ(loaded.catalogue.Rows[207].Number, 209);
}

TEST(LoaderTest, AMalformedFirstRecordLeavesNoEmptyRow) {
    std::string source = FixtureSource(3);
    source.replace(source.find("1\tsens 1:"), 9, "1\tsens 1::");  // seven colons
    const Loaded loaded = Load(source);
    // Entries 4 to 209 are absent, so each is reported too.
    ASSERT_GE(loaded.warnings.size(), 1u);
    EXPECT_EQ(loaded.warnings.front(), 1);
    EXPECT_EQ(loaded.warnings.size(), 1u + 206u);
    EXPECT_EQ(RowNumbers(loaded.catalogue), (std::vector<int>{2, 3}));
}

TEST(LoaderTest, AnAbsentEntryIsReportedLikeAMalformedOne) {
    std::string source = FixtureSource(209);
    source.erase(source.find("\n100\t") + 1, source.find("\n101\t") - source.find("\n100\t"));
    const Loaded loaded = Load(source);
    EXPECT_EQ(loaded.warnings, std::vector<int>{100});
    EXPECT_EQ(loaded.catalogue.Count(), 208);
}

TEST(LoaderTest, OnlyTheColonCountDecides) {
    std::string source = FixtureSource(2) + "3\t:inf3:pret3::part3::7\n";
    const Loaded loaded = Load(source);
    ASSERT_EQ(loaded.catalogue.Count(), 3);
    EXPECT_EQ(loaded.catalogue.Rows[2].Fields[verb::Meaning], "");
    EXPECT_EQ(loaded.catalogue.Rows[2].Fields[verb::Level], "7");
}

TEST(LoaderTest, EntriesAbove209AreNeverRead) {
    const Loaded loaded = Load(FixtureSource(209) + "210\textra:x:x::x::1\n");
    EXPECT_EQ(loaded.catalogue.Count(), 209);
    EXPECT_TRUE(loaded.warnings.empty());
}

TEST(LoaderTest, TheWarningNamesTheRecordAndTheContact) {
    const Text text = LoadWarningText(5);
    EXPECT_EQ(text.rfind("Erreur lors du chargement du verbe n° 5\nLe chargement va continuer sans "
                         "ce verbe\n\nMerci de signaler se problème par courriel à :\n\n\t",
                         0),
              0u);
    EXPECT_GT(text.size(), text.find("\t") + 1) << "the contact address follows the tab";
}

struct SourceErrorCase {
    std::string name;
    std::string source;
    /// The line the error names, counting comments, blank lines and Windows line ends as lines.
    int line;
};

class CatalogueSourceTest : public testing::TestWithParam<SourceErrorCase> {};

TEST_P(CatalogueSourceTest, ABadLineIsRefusedWithItsNumber) {
    try {
        Catalogue::FromSource(GetParam().source);
        FAIL() << "the source was taken";
    } catch (const CatalogueSourceError& error) {
        const std::string named = "catalogue line " + std::to_string(GetParam().line) + ": ";
        EXPECT_EQ(std::string(error.what()).substr(0, named.size()), named) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadLines, CatalogueSourceTest,
    testing::Values(SourceErrorCase{"NoTab", "0\tok\n1 no tab\n", 2},
                    SourceErrorCase{"NotANumber", "x1\ttext\n", 1},
                    SourceErrorCase{"Negative", "-1\ttext\n", 1},
                    SourceErrorCase{"TwiceTheSameNumber", "3\ta\n3\tb\n", 2},
                    SourceErrorCase{"AfterACommentAndABlankLine", "# titres\n\n0\tok\nx\n", 4},
                    SourceErrorCase{"AfterWindowsLineEnds", "1\ta\r\n\r\n2\tb\r\n2 b\r\n", 4}),
    testcases::CaseName);

TEST(CatalogueSourceTest, CommentsBlankLinesAndWindowsLineEndsAreSkipped) {
    const Catalogue catalogue =
        Catalogue::FromSource("# comment\n\n3\taller:go\r\n401\tabandonner:");
    EXPECT_EQ(catalogue.EntryText(3), "aller:go");
    EXPECT_EQ(catalogue.EntryText(401), "abandonner:");
    EXPECT_EQ(catalogue.EntryText(4), "");
    EXPECT_EQ(catalogue.Entries().size(), 2u);
}

}  // namespace
