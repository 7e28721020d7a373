/*
 * Exercises the workshop that asset jobs read from and write to, on a temporary folder with `data`
 * as its source and `out` as its result. Tests put input in place with Given, call the workshop,
 * and read back what was shipped.
 */
#include "tools/assets/frame/workshop.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "platform/io/files.h"
#include "tests/support/temporary_folder.h"
#include "tools/assets/frame/job.h"

namespace kvr::assets {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WorkshopTest : public testing::Test {
protected:
    // Nothing else creates the data folder or those below it, so the write has to make missing
    // parents.
    void Given(const std::string& file, std::string_view text) const {
        WriteFileAtomically(folder / ("data/" + file), Bytes(text.begin(), text.end()));
    }

    std::string Shipped(const std::string& file) const {
        // A file that was not shipped makes value() throw, which fails the test.
        const Bytes bytes = ReadFile(folder / ("out/" + file)).value();
        return {bytes.begin(), bytes.end()};
    }

    test::TemporaryFolder folder;
    Workshop workshop{folder / "data", folder / "out"};
};

TEST_F(WorkshopTest, ReadsTablesAndNamesTheLineOfAShortRow) {
    // One text covers the comment, the blank line, spaces around cells, a Windows line end and a
    // last row with no line end.
    Given("good.txt", "# name | icon\n\n Garra de Aço  | claw \r\nb|c");
    EXPECT_THAT(workshop.ReadTable("good.txt", 2),
                ElementsAre(ElementsAre("Garra de Aço", "claw"), ElementsAre("b", "c")));

    // The blank line counts: the short row "c" is the second row but the third line.
    Given("bad.txt", "a | b\n\nc\n");
    EXPECT_THAT([&] { workshop.ReadTable("bad.txt", 2); },
                ThrowsMessage<DataError>(HasSubstr("bad.txt:3")));
    EXPECT_THROW(workshop.ReadTable("absent.txt", 2), IoError);
}

TEST_F(WorkshopTest, AHandMadeFileOutlastsTheGeneratedOne) {
    Given("packaged/Icones/a.png", "by hand");
    // The copy has to come first: Write then finds a.png in place and leaves it, while b.png,
    // which has no hand-made twin, is written.
    workshop.CopyHandMade();
    workshop.Write("Icones/a.png", "generated");
    workshop.Write("Icones/b.png", "generated");
    EXPECT_EQ(Shipped("Icones/a.png"), "by hand");
    EXPECT_EQ(Shipped("Icones/b.png"), "generated");
}

TEST_F(WorkshopTest, AFailedJobIsReportedAndTheOthersStillRun) {
    // The broken job stands first, so the second file shows that the run went on after the error.
    const Jobs jobs{{"broken", [](const Workshop&) { throw DataError("no recipe"); }},
                    {"sound", [](const Workshop& out) { out.Write("a.txt", "done"); }}};
    EXPECT_THAT(RunJobs(jobs, workshop), ElementsAre("broken: no recipe"));
    EXPECT_EQ(Shipped("a.txt"), "done");
}

}  // namespace
}  // namespace kvr::assets
