// A behaviour-tree asset read with every node class the host knows: a tree
// that reads has a root, one that does not is left empty with no variables,
// and reading the same text again gives the same tree shape (nothing of the
// previous asset is carried over).
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/FuzzContent.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/core/TypeRegistry.h"

FUZZ_TARGET(data, size) {
    // Registers the host's types once.
    [[maybe_unused]] static const bool registered = !Fuzz::ContentRoot().empty();
    const std::string_view text = Fuzz::Text(data, size);
    const Engine::TypeRegistry& types = Engine::TypeRegistry::Global();

    Engine::BehaviourTree tree;
    const bool read = tree.Load(text, "bt/Fuzz.json", types);
    Fuzz::Check(read != tree.IsEmpty(), "a tree's result and its root disagree", text);
    if (!read) Fuzz::Check(tree.Blackboard().Count() == 0, "an unread tree kept variables", text);
    Fuzz::Check(tree.FileName() == "bt/Fuzz.json", "a tree lost its file name", text);

    const std::uint32_t generation = tree.Generation();
    const std::size_t variables = tree.Blackboard().Count();
    Fuzz::Check(tree.Load(text, "bt/Fuzz.json", types) == read, "the same asset read twice differs", text);
    Fuzz::Check(tree.Generation() != generation, "a reload kept the generation", text);
    Fuzz::Check(tree.Blackboard().Count() == variables, "a reload changed the variables", text);
    return 0;
}
