// A request's body as the routes read it: its own members, whatever else it holds.
#include "server/json.h"

#include <string>

#include <gtest/gtest.h>

#include "server/refusal.h"

namespace kvr::test {
namespace {

using server::Json;
using server::JsonBody;
using server::Refusal;

TEST(JsonBody, ReadsItsOwnMembersAndDropsWhatLiesDeeper) {
    const JsonBody body(R"({"name": "a", "count": 7, "flag": true, "below": -5,
        "nested": {"name": "b", "deep": [1, {"deeper": 2}]}, "list": [1, 2],
        "big": 4294967297, "real": 1.5, "none": null, "count": 8})");
    EXPECT_EQ(body.Text("name"), "a");
    EXPECT_EQ(body.Int("count"), 8) << "the last of two";
    EXPECT_EQ(body.Int("below"), -5);
    EXPECT_TRUE(body.Flag("flag"));
    for (const std::string key : {"nested", "list", "big", "real", "none"}) {
        EXPECT_TRUE(body.Has(key)) << key;
        EXPECT_THROW(body.Text(key), Refusal) << key;
        EXPECT_THROW(body.Int(key), Refusal) << key;
    }
    for (const std::string key : {"deep", "deeper", "missing"}) EXPECT_FALSE(body.Has(key)) << key;
}

TEST(JsonBody, RefusesWhatIsNoObject) {
    for (const std::string& text :
         {std::string(), std::string("[]"), std::string(R"([{"a": 1}])"), std::string("1"),
          std::string(R"("a")"), std::string("{"), std::string(R"({"a": 1} x)"),
          std::string("{\"a\": \"\xFF\"}"), std::string(R"({"a": 1,})"),
          std::string(20000, '[') + std::string(20000, ']')}) {
        EXPECT_THROW(JsonBody{text}, Refusal) << text.substr(0, 20);
    }
    EXPECT_NO_THROW(JsonBody(std::string("{\"a\": ") + std::string(20000, '[') +
                             std::string(20000, ']') + "}"));
}

// Each member that it keeps costs memory, and no request of the game's has more than a few.
TEST(JsonBody, KeepsNoMoreMembersThanARequestCouldHave) {
    const auto membered = [](int count) {
        std::string text = "{";
        for (int i = 0; i < count; ++i) text += "\"m" + std::to_string(i) + "\": 0,";
        return text + "\"m0\": 1}";
    };
    EXPECT_EQ(JsonBody(membered(256)).Int("m0"), 1);
    EXPECT_THROW(JsonBody{membered(257)}, Refusal);
}

// A text with nothing to escape or mend is copied as it stands; each of the others is escaped as
// JSON wants it, and broken UTF-8 mended.
TEST(Json, WritesATextAsItStandsOnlyWhenNothingInItNeedsEscaping) {
    const struct {
        std::string value;
        std::string text;
    } cases[] = {
        {"", R"("")"},         {"aZ09+/= ~!", R"("aZ09+/= ~!")"}, {"a\"b", R"("a\"b")"},
        {"a\\b", R"("a\\b")"}, {"a\nb\x1f", R"("a\nb\u001f")"},   {"\x7f", "\"\x7f\""},
        {"ação", "\"ação\""},  {"a\xff", "\"a\xEF\xBF\xBD\""},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Json(value).Text(), text) << value;
}

}  // namespace
}  // namespace kvr::test
