// What each statement of a recipe may say, so that a misspelling stops the build.
#pragma once

#include "tools/assets/models/recipe.h"

namespace kvr::assets {

// `word` is a bare word such as "mirror", or an option with its sign, such as "at=".
bool Takes(std::string_view verb, std::string_view word);

// Throws for an unknown verb, and for a word or an option that the verb has no use for.
void CheckVocabulary(const Statement& statement);

}  // namespace kvr::assets
