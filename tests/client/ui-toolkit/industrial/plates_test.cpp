/*
 * Checks the plates from their mesh to their pixels. The geometry tests look at the solid and at
 * the shared cache that hands it out, without a window. The drawing tests paint plates in one
 * frame, then read the screen back at chosen points to judge colour, clipping and refusal. The
 * last test covers only the arithmetic that fits a glyph into a rectangle.
 */
#include <limits>

#include <gmock/gmock.h>

#include "base/error.h"
#include "client/ui-toolkit/industrial/industrial_glyph.h"
#include "client/ui-toolkit/industrial/industrial_imgui.h"
#include "client/ui-toolkit/industrial/panel_geometry.h"
#include "platform/app/screen.h"
#include "tests/harness/gui_test.h"

namespace kvr {
namespace {

using Plates = IndustrialPanelGeometry;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(PlateGeometry, IsAClosedSolidWithBoltsOnceThereIsRoom) {
    const auto plate = Plates::Get(300, 80);
    EXPECT_EQ(plate->Body.Vertices.size(), 208u);
    EXPECT_EQ(Plates::BoltHead().Vertices.size(), 90u);
    EXPECT_EQ(plate->Body.Vertices.front().normal, glm::vec3(0, 0, -1));
    EXPECT_EQ(plate->Body.Vertices.back().normal, glm::vec3(0, 0, 1));
    // The plate is centred on the origin and the bolts sit 12 in from each edge: 300 / 2 - 12 =
    // 138 and 80 / 2 - 12 = 28.
    EXPECT_THAT(plate->Bolts,
                ElementsAre(Vec2(-138, 28), Vec2(-138, -28), Vec2(138, 28), Vec2(138, -28)));

    EXPECT_EQ(Plates::Get(300, 33)->Bolts.size(), 0u);
    EXPECT_EQ(Plates::Get(1000, 700)->Bolts.size(), 6u);
    EXPECT_EQ(Plates::Get(2000, 1400)->Bolts.size(), 10u);
    EXPECT_FLOAT_EQ(Plates::Get(0.01f, 5)->Cut, 0.0140625f);
}

TEST(PlateGeometry, SharesNearSizesAndDropsTheLeastRecentlyUsed) {
    Plates::Clear();
    // Weak pointers leave the cache as the only owner, so an expired one means that its entry was
    // evicted.
    const std::weak_ptr kept = Plates::Get(10.01f, 10);
    const std::weak_ptr dropped = Plates::Get(10.04f, 10);
    // Shows that 10.01 and 10.03 share a plate, and also renews that entry, which leaves the 10.04
    // one as the oldest.
    EXPECT_EQ(Plates::Get(10.03f, 10), kept.lock());
    // Adds CacheLimit - 1 sizes to the two already held, one more than fits, so exactly one entry
    // has to go.
    for (std::size_t i = 1; i < Plates::CacheLimit; ++i) Plates::Get(20 + i, 20);
    EXPECT_FALSE(kept.expired());
    EXPECT_TRUE(dropped.expired());

    using Limits = std::numeric_limits<float>;
    for (const float bad : {0.0f, -1.0f, Limits::infinity(), Limits::quiet_NaN()}) {
        EXPECT_THROW(Plates::Get(bad, 10), ArgumentError);
    }
}

using PlateDrawing = test::GuiTest;

TEST_F(PlateDrawing, TintAndExposureReachTheFaceButNeverMakeItTransparent) {
    Show([] {
        gui::Fill({0, 0, 1280, 720}, {0, 0, 1});
        IndustrialIMGUI::Panel({0, 0, 200, 200}, {.ochre = true});
        IndustrialIMGUI::Panel({0, 200, 200, 200}, {.ochre = true, .coreExposure = 0.25f});
        gui::SetTint({1, 0.5f, 0.5f, 0.3f});
        IndustrialIMGUI::Panel({0, 400, 200, 200}, {.ochre = true});
    });
    const Image shot = Screen::ReadPixels();
    for (const int x : {18, 100}) {
        const Color32 plain = shot.FromTop(x, 100);
        EXPECT_NEAR(shot.FromTop(x, 300).r, plain.r / 4, 2);
        // The tint halves blue and leaves red alone. Had its alpha of 0.3 been applied too, the
        // blue background would show through and raise the blue.
        EXPECT_NEAR(shot.FromTop(x, 500).r, plain.r, 1);
        EXPECT_NEAR(shot.FromTop(x, 500).b, plain.b / 2, 2);
    }
    EXPECT_EQ(shot.FromTop(100, 202), shot.FromTop(100, 2)) << "the rim keeps its exposure";
    EXPECT_EQ(shot.FromTop(1, 1), (Color32{0, 0, 255, 255})) << "the corner is cut";
}

TEST_F(PlateDrawing, PlatesAndGlyphsStayInsideAScrollView) {
    Show([] {
        gui::SetTransform(gui::Transform::Scaling(2));
        std::ignore =
            IndustrialIMGUI::BeginScrollView({0, 100, 300, 200}, {0, 250}, {0, 0, 280, 900});
        // Content y 300 scrolled by 250 in a view at 100 is (100 + 300 - 250) * 2 = 300 in pixels.
        // The view itself starts at pixel row 200, and both the panel and the glyph reach above
        // it, so row 199 proves the clipping.
        EXPECT_EQ(IndustrialIMGUI::NativeRect({0, 300, 10, 10}), Rect(0, 300, 20, 20));
        IndustrialIMGUI::Panel({0, 0, 100, 900}, {.ochre = true});
        IndustrialGlyph::Draw({100, 200, 100, 100}, Glyph::Square, Color::White());
        IndustrialIMGUI::EndScrollView();
    });
    const Image shot = Screen::ReadPixels();
    for (const int x : {100, 300}) {
        EXPECT_EQ(shot.FromTop(x, 199).r, 0);
        EXPECT_GT(shot.FromTop(x, 200).r, 60);
    }
}

TEST_F(PlateDrawing, AStretchedPlateIsRefusedAndTheScopeStillRestoresTheStyle) {
    Show([] {
        const GuiScope scope;
        IndustrialPanelMaterials::AccountReferenceStyle = true;
        // Twice as wide but 1.5 times as high, so the scale is not uniform.
        gui::SetTransform({.xAxis = {2, 0}, .yAxis = {0, 1.5f}});
        IndustrialIMGUI::Panel({0, 0, 100, 100});
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("axis-aligned uniform GUI scale")));
    EXPECT_FALSE(IndustrialPanelMaterials::AccountReferenceStyle);
}

TEST(GlyphFit, PictogramsKeepTheirShapeAndFillsTakeTheRectangle) {
    const Rect rect(10, 20, 100, 40);
    // The square takes the height of 40 and is centred: 10 + (100 - 40) / 2 = 40.
    EXPECT_EQ(IndustrialGlyph::Fitted(rect, Glyph::ArrowUp), Rect(40, 20, 40, 40));
    EXPECT_EQ(IndustrialGlyph::Fitted(rect, Glyph::Silhouette), Rect(47, 20, 26, 40));
    EXPECT_EQ(IndustrialGlyph::Fitted(rect, Glyph::Stripes), rect);
}

}  // namespace
}  // namespace kvr
