// The web site's icons (programs/icons/, kept in the source because the web build cannot render
// them) are the programs' own icons as the build renders them from their main menus.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/png_reader.h"

namespace {

class SiteIcons : public testing::TestWithParam<const char*> {};

TEST_P(SiteIcons, AreTheIconsRenderedFromTheMainMenu) {
  const std::string program = GetParam();
  const auto site =
      test_support::read_png(PROJECT_SOURCE_DIR "/programs/icons/" + program + ".png");
  const auto rendered =
      test_support::read_png(RENDERED_ICONS_DIR "/256x256/apps/" + program + ".png");
  ASSERT_TRUE(site.has_value());
  ASSERT_TRUE(rendered.has_value());
  EXPECT_EQ(site->width, rendered->width);
  EXPECT_EQ(site->height, rendered->height);
  EXPECT_TRUE(site->rgb == rendered->rgb)
      << "programs/icons/" << program << ".png differs from the rendered icon: copy "
      << RENDERED_ICONS_DIR "/256x256/apps/" << program << ".png over it";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SiteIcons,
                         testing::Values("signal_synthesis", "transient_analysis"));

}  // namespace
