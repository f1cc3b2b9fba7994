/*
 * Scans a qualified name once, remembering where the text after the last "::" outside brackets
 * begins.
 */
#include "game/core/singletons/ClassName.hpp"

std::string UnqualifiedName(std::string_view qualifiedName) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
        const char c = qualifiedName[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':') {
            // At depth 0 only: "A::B<C::D>" gives "B<C::D>", because the inner "::" sits at depth
            // 1.
            start = i + 2;
            ++i;
        }
    }
    return std::string(qualifiedName.substr(start));
}
