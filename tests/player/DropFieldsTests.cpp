// Authored drops refuse a negative amount, naming the field: such a drop
// would take from the player instead of giving.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/world/DropFields.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace DropFieldsTestsLocal {

using Tundralis::ItemId;
using Tundralis::Gameplay::DestructibleDrop;

// One authored place where an item amount can stand. The test puts each entry through the same
// checks, so a further reader of amounts is covered by adding an entry to the list.
struct Reader {
    const char* name;
    // The fields holding one item of `amount`, and the field a refusal names.
    std::function<nlohmann::json(int amount)> fields;
    const char* field;
    // Reads the fields; answers the item's amount.
    std::function<int(const Engine::FieldReader&)> read;
};

TEST(DropFields, ANegativeAmountIsRefusedNamingItsFieldAndZeroOrMoreIsRead) {
    Tests::TestHost host;
    const std::vector<Reader> readers = {
        {"a drop's items",
         [](int amount) {
             // The braces around the single item make a one-element array, which is why the
             // refusal is expected to name index 0.
             return nlohmann::json{{"drop", {{"_items", {{{"_itemId", "Wood"}, {"_amount", amount}}}}}}};
         },
         "fields.drop._items[0]._amount",
         [](const Engine::FieldReader& fields) {
             return Tundralis::Gameplay::ReadDropFields(fields, "drop").Items().at(0).Amount();
         }},
        {"a destructible's drop states",
         [](int amount) {
             return nlohmann::json{{"_dropConfig", {{{"_items", {{{"_itemId", "Wood"}, {"_amount", amount}}}}}}}};
         },
         "fields._dropConfig[0]._items[0]._amount",
         [](const Engine::FieldReader& fields) {
             DestructibleDrop drop;
             // The reader comes in const, so ReadFields is given a copy to work on.
             Engine::FieldReader copy = fields;
             drop.ReadFields(copy);
             return drop.Config().at(0).Items().at(0).Amount();
         }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        // Zero is the boundary and has to be read as it stands, not refused.
        for (const int amount : {0, 4}) {
            // Kept in a named local because the FieldReader is given its address, so the JSON must
            // outlive the read.
            const nlohmann::json fields = reader.fields(amount);
            EXPECT_EQ(reader.read(Engine::FieldReader(&fields, nullptr, "", "fields")), amount);
        }
        const nlohmann::json fields = reader.fields(-5);
        // Caught by hand rather than with EXPECT_THROW, because the error's field and text are
        // checked too.
        try {
            reader.read(Engine::FieldReader(&fields, nullptr, "", "fields"));
            ADD_FAILURE() << "expected a content error";
        } catch (const Engine::ContentError& error) {
            // The field must match exactly, index included, while the message is merely searched
            // for its wording.
            EXPECT_EQ(error.Field(), reader.field) << error.what();
            EXPECT_NE(std::string(error.what()).find("expected an amount from 0 on, not -5"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace DropFieldsTestsLocal
}  // namespace PlayerTests
