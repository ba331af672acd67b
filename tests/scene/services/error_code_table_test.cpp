// The error-code table: the file's lines, the built-in codes and the silent
// set, and the framework's notice text once the table is installed.
#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "scene/services/ErrorCodeTable.h"
#include "scene/services/SceneServices.h"

using scene::ErrorCodeTable;

namespace {

// The table is static, so texts loaded by one test would still answer lookups in the next one. The
// fixture clears it before and after each test body. The tests load a file text with Load and look
// codes up through TextOf and Get, or through the framework's own functions once the table is
// installed.
class ErrorCodes : public ::testing::Test {
protected:
    void SetUp() override { ErrorCodeTable::ResetForTests(); }
    void TearDown() override { ErrorCodeTable::ResetForTests(); }
};

TEST_F(ErrorCodes, BeforeAnyLoadACodeShowsItsNumber) {
    EXPECT_EQ(ErrorCodeTable::TextOf(-1002), "-1002");
    EXPECT_EQ(ErrorCodeTable::TextOf(-1234), "-1234");
}

TEST_F(ErrorCodes, TheFileLinesAreReadAsWritten) {
    struct Case {
        const char* what;
        const char* file;
        const char* key;
        const char* text;  // null: the key itself
    };
    // The file text is given whole, so the position of a line matters: the line with key " -7"
    // stands between two others, because spaces at either end of the file are trimmed while those
    // inside it stay.
    const Case cases[] = {
        {"a repeated code keeps its first text", "-1002=a\n-1002=b", "-1002", "a"},
        {"an unknown code shows its number", "-1002=a", "-1234", nullptr},
        {"only the first separator splits", "-1300=x=y", "-1300", "x=y"},
        {"a leading separator is the empty key", "=rest\n-1=one", "", "rest"},
        {"a line without a separator is skipped", "-1301 nothing\n-1=one", "-1301 nothing", nullptr},
        {"blank lines are skipped", "\n   \n-1=one\n\t\n-2=two\n", "-2", "two"},
        {"lines keep their carriage return", "-1400=甲\r\n-1401=乙", "-1400", "甲\r"},
        {"the last line has no line feed", "-1=one\n-1500=末行", "-1500", "末行"},
        {"lines are not trimmed, only the file", "-8=eight\n -7= seven \n-9=x", " -7", " seven "},
    };
    for (const Case& c : cases) {
        // Load keeps a text that is already held, so a row must start from an empty table to be
        // judged by its own file alone.
        ErrorCodeTable::ResetForTests();
        ErrorCodeTable::Load(c.file);
        EXPECT_EQ(ErrorCodeTable::Get(c.key), c.text ? c.text : c.key) << c.what;
    }
}

TEST_F(ErrorCodes, ALaterLoadAddsOnlyNewCodes) {
    ErrorCodeTable::Load("-1002=a");
    ErrorCodeTable::Load("-1002=b\n-1003=c");
    EXPECT_EQ(ErrorCodeTable::TextOf(-1002), "a");
    EXPECT_EQ(ErrorCodeTable::TextOf(-1003), "c");
}

TEST_F(ErrorCodes, ThreeCodesTakeTheBuiltInTextsAndNeverReadTheFile) {
    ErrorCodeTable::Load("-1004=file\n-1005=file\n-1006=file");
    EXPECT_EQ(ErrorCodeTable::TextOf(-1005), framework::BuiltinText::Get(ErrorCodeTable::kCode1005Key));
    // The three codes were loaded with the same word, so getting that word back would mean the
    // file had been read.
    EXPECT_NE(ErrorCodeTable::TextOf(-1005), "file");
    EXPECT_NE(ErrorCodeTable::TextOf(-1004), "file");
    EXPECT_NE(ErrorCodeTable::TextOf(-1006), "file");
}

TEST_F(ErrorCodes, SevenFailureCodesAreSilent) {
    for (int32_t code : {-1002, -1205, -1209, -1210, -1225, -3001, -3002}) EXPECT_TRUE(ErrorCodeTable::IsSilent(code));
    // The sign counts: -1002 is silent, 1002 is not.
    for (int32_t code : {-1004, -1001, 0, 1002}) EXPECT_FALSE(ErrorCodeTable::IsSilent(code)) << code;
}

TEST_F(ErrorCodes, InstalledTheFrameworkShowsTheTextsOfTheTable) {
    // Puts the table behind the IErrorCodeTable service, through which the framework functions
    // below reach it.
    scene::InstallSceneServices();
    ErrorCodeTable::Load("-1101=背包已满");
    EXPECT_EQ(framework::services::ErrorCodeText(-1101), "背包已满");
    EXPECT_EQ(framework::services::ErrorCodeText(-1234), "-1234");
    EXPECT_TRUE(framework::services::IsSilentCode(-3001));
    // The service slot is global and would stay filled for later tests, so the installed table is
    // taken out here.
    engine::Service<framework::IErrorCodeTable>::Uninstall(engine::Service<framework::IErrorCodeTable>::Get());
}

}  // namespace
