/*
 * Looks up a quotation by number, giving an empty string for numbers outside the table.
 */
#include "town/item_use_families.h"

#include "shell/form/own_texts.h"

#include <iterator>

namespace verusora {

std::string quotation_text(int32_t number) {
    if (number < 0 || number >= static_cast<int32_t>(std::size(quotation_texts))) return {};
    return quotation_texts[number];
}

} // namespace verusora
