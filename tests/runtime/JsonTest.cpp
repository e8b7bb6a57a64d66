/*
 * Checks that structures survive the way to JSON text and back through one Fields method, which
 * hands the same member references to the writer and to the reader.
 */
#include <gtest/gtest.h>

#include "runtime/base/Json.h"

namespace quillaby {
namespace {

enum class Metal { Tin = 1, Gold = 4 };

struct Purse {
    Metal metal = Metal::Tin;
    int count = 7;

    void Fields(JsonFields& field) {
        field("metal", metal);
        field("Count", count);
    }
};

struct Traveller {
    std::string name = "Ra";
    float speed = 0.3F;
    std::vector<Purse> purses{{}};
    Purse spare;

    void Fields(JsonFields& field) {
        field("name", name);
        field("Speed", speed);
        field("purses", purses);
        field("spare", spare);
    }
};

TEST(Json, WritesFieldsInTheirOrder) {
    // An enum is written as its number, and 0.3F as 0.3 without the digits a double would show.
    EXPECT_EQ(Json::ToText(Traveller{}),
              R"({"name":"Ra","Speed":0.3,"purses":[{"metal":1,"Count":7}],"spare":{"metal":1,"Count":7}})");
}

TEST(Json, OverwriteKeepsWhatTheTextDoesNotName) {
    Traveller traveller;
    traveller.spare.count = 9;
    // Null and unknown names are passed over, so the name stays "Ra" and the spare count 9. The
    // list gets the text's length, two, and members its elements leave out read as the defaults 1
    // and 7.
    Json::Overwrite(R"({"name":null,"other":1,"spare":{"metal":4},"purses":[{"Count":2.0},{}]})", traveller);
    EXPECT_EQ(Json::ToText(traveller), R"({"name":"Ra","Speed":0.3,"purses":[{"metal":1,"Count":2},)"
                                       R"({"metal":1,"Count":7}],"spare":{"metal":4,"Count":9}})");
}

TEST(Json, ABadTextChangesNothing) {
    for (const std::string& text : std::vector<std::string>{
             "", "[]", R"({"name":"Isis")", R"({"name":"Isis","Speed":"fast"})", R"({"name":"Isis","Speed":1e300})",
             R"({"name":"Isis","spare":{"Count":1e10}})", R"({"name":"Isis","purses":[3]})",
             std::string(50'000, '[') + std::string(50'000, ']')}) {
        Traveller traveller;
        EXPECT_THROW(Json::Overwrite(text, traveller), JsonError) << text.substr(0, 60);
        EXPECT_EQ(traveller.name, "Ra");
    }
}

}  // namespace
}  // namespace quillaby
