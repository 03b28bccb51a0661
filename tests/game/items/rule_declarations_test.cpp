// The contact rules an item declares for `--check` name every field the rule uses: each
// rule, fired with only its declared fields bound, ends on no missing reference, and with
// its first declared field empty it ends on that one.

#include <algorithm>
#include <map>

#include "engine/core/describe.h"
#include "item_room.h"

namespace itemtest {
namespace {

// Where the other side of a rule stands: the hand spots where the room has them, any other
// body at one spot of its own.
constexpr Vec2 kSpot{-300, -100};

Vec2 whereIs(const std::string& other) {
    if (other == "handcol1") return kLeftHand;
    if (other == "handcol2") return kRightHand;
    if (other.starts_with("handcol")) return {2500 + std::stof(other.substr(7)) * 100, 0};
    return kSpot;
}

// "hand[3]" -> {"hand", 3}; a plain field has no index.
std::pair<std::string, int> split(const std::string& field) {
    const auto bracket = field.find('[');
    if (bracket == std::string::npos) return {field, -1};
    return {field.substr(0, bracket), std::stoi(field.substr(bracket + 1))};
}

// The item's fields with only `bound` bound, as the room's defaults bind them.
json onlyBound(const std::vector<std::string>& bound) {
    const json all = itemDefaults();
    json fields = {{"type", "ItemInHand1"}};
    for (const auto& [name, value] : all.items())
        fields[name] = value.is_array() ? json::array() : json("");
    for (const std::string& field : bound) {
        const auto [name, index] = split(field);
        if (index < 0) {
            fields[name] = all[name];
            continue;
        }
        json& list = fields[name];
        while (static_cast<int>(list.size()) <= index) list.push_back("");
        list[static_cast<std::size_t>(index)] = all[name][static_cast<std::size_t>(index)];
    }
    return fields;
}

class RuleDeclarations : public ItemRoomTest {
protected:
    // Fires the rule with these fields bound; the missing references it ended on.
    std::vector<std::string> fire(const engine::RuleInfo& rule,
                                  const std::vector<std::string>& bound) {
        const Vec2 at = whereIs(rule.otherName);
        json thing = rule.ownName == "book"
                         ? book(at)
                         : item(rule.ownName.empty() ? "thing" : rule.ownName, at);
        if (rule.ownTag.empty())
            thing.erase("tag");
        else
            thing["tag"] = rule.ownTag;
        for (json& c : thing["components"])
            if (c["type"] == "ItemInHand1") c = onlyBound(bound);
        std::vector<json> extras = {thing};
        if (!rule.otherName.starts_with("handcol")) {
            json other = target(rule.otherName, kSpot);
            other["components"].push_back(picture(60, 60, false));  // a puzzle gap's picture
            extras.push_back(other);
        }
        log->clear();
        load(extras);
        seconds(1.5);  // the counter's timed call too
        return missingReferences();
    }
};

TEST_F(RuleDeclarations, EachContactRuleUsesTheFieldsItDeclares) {
    int rules = 0;
    for (const engine::RuleInfo& rule : engine::typeInfo<HeldItem>().rules) {
        if (rule.otherName.empty()) continue;  // a drag step, not a contact rule
        SCOPED_TRACE(rule.name);
        ASSERT_FALSE(rule.fields.empty());
        EXPECT_EQ(fire(rule, rule.fields), std::vector<std::string>{});
        const std::vector<std::string> rest(rule.fields.begin() + 1, rule.fields.end());
        const std::vector<std::string> missing = fire(rule, rest);
        ASSERT_FALSE(missing.empty()) << "the rule fires and uses " << rule.fields[0];
        EXPECT_NE(missing[0].find("ItemInHand1." + split(rule.fields[0]).first), std::string::npos)
            << missing[0];
        ++rules;
    }
    EXPECT_EQ(rules, 2 * HeldItem::kHands + 3 + 36)
        << "hands, books, rest, counter, stove, targets";
}

}  // namespace
}  // namespace itemtest
