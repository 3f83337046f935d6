// The command tables: a name found in two rows, or a check named like a state field, would
// hide one of them from every script.
#include "script/commands.h"
#include "script/fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace verusora::script {
namespace {

TEST(CommandTables, EveryNameHasOneRow) {
    std::set<std::string_view> verbs{"expect"};
    for (auto table : {setup_commands(), input_commands(), state_commands()})
        for (const Command& c : table) EXPECT_TRUE(verbs.insert(c.name).second) << c.name;
    std::set<std::string_view> subs;
    for (const Command& c : checks()) EXPECT_TRUE(subs.insert(c.name).second) << c.name;
}

TEST(CommandTables, NoCheckHidesAField) {
    for (std::string field : {"money", "stars", "hero_name"}) {
        Args args({Token{field}}, "expect");
        EXPECT_NO_THROW(parse_field(args)) << field; // the probe itself reads fields
    }
    for (const Command& c : checks()) {
        Args args({Token{std::string(c.name)}}, "expect");
        EXPECT_THROW(parse_field(args), syntax_error) << c.name;
    }
}

} // namespace
} // namespace verusora::script
