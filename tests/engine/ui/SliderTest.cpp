#include "engine/ui/Slider.hpp"

#include "UiFixture.hpp"

namespace engine::ui {
namespace {

// A 400-pixel track from x 440 to 840 at y 360, with a fill and a handle, values 0 to 4.
class SliderTest : public UiFixture {
protected:
    SliderTest() {
        RectTransform& track = Square("track", {640, 360}, 400);
        track.setSizeDelta({400, 40});
        slider = &track.gameObject().AddComponent<Slider>();
        slider->setRange(0.0f, 4.0f);
        fill = &Widget("fill", {}, &track.transform());
        handle = &Widget("handle", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 40}, {}}, &track.transform());
        slider->setFill(fill);
        slider->setHandle(handle);
        m_changes = slider->onValueChanged().Add([this](float value) { changes.push_back(value); });
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;

private:
    Subscription m_changes;
};

TEST_F(SliderTest, ThePressingFingerSetsTheValueAtOnceAndDragsItClampedToTheEnds) {
    Touch(0, FingerAction::Down, {540, 360}); // a quarter along
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_TRUE(slider->isDragged());
    EXPECT_FLOAT_EQ(fill->rect().width(), 100.0f);
    EXPECT_FLOAT_EQ(handle->screenRect().center().x, 540.0f);

    Touch(1, FingerAction::Down, {800, 360}); // a second finger on the track moves nothing
    Touch(0, FingerAction::Move, {740, 500}); // the finger may leave the track upwards
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);

    Touch(0, FingerAction::Move, {100, 360}); // far beyond the left end
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    Touch(0, FingerAction::Move, {1200, 360});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);

    Touch(0, FingerAction::Up, {1200, 360});
    Frame();
    EXPECT_FALSE(slider->isDragged());
    Touch(1, FingerAction::Move, {440, 360}); // still no press of its own
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    EXPECT_EQ(changes, (std::vector<float>{1.0f, 3.0f, 0.0f, 4.0f}));
}

TEST_F(SliderTest, ValuesFromCodeAreClampedAndOnlyTheNotifyingSetterRaisesTheChange) {
    slider->setValueWithoutNotify(2.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.625f);
    slider->setValue(9.0f);
    slider->setValue(9.0f); // no change, no event
    slider->setValue(std::nanf(""));
    EXPECT_EQ(changes, (std::vector<float>{4.0f, 0.0f}));

    slider->setWholeNumbers(true);
    slider->setValue(2.6f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    slider->setInteractable(false);
    Touch(0, FingerAction::Down, {440, 360});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
}

} // namespace
} // namespace engine::ui
