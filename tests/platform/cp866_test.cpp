/*
 * Checks that _cp literals become CP866 bytes while compiling, and that utf8_from_cp866 restores
 * the text.
 */
#include "platform/cp866.h"

#include <gtest/gtest.h>

using namespace platform::literals;

TEST(Cp866, LiteralsAreConvertedAtCompileTime) {
  static_assert("Что"_cp == std::string_view("\x97\xE2\xAE"));
  static_assert("═╡ ◄"_cp == std::string_view("\xCD\xB5 \x11"));
  EXPECT_EQ(platform::utf8_from_cp866("Ёё°"_cp), "Ёё°");
}
