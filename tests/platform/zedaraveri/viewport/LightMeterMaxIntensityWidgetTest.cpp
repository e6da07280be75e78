#include <zedaraveri/viewport/LightMeter.h>
#include <zedaraveri/viewport/LightMeterMaxIntensityWidget.h>

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSlider>

#include <gtest/gtest.h>

#include <limits>

TEST(LightMeterMaxIntensityWidget, ValueChangedOnlyOnARealChange)
{
	LightMeter meter;
	LightMeterMaxIntensityWidget control(nullptr, &meter);
	control.setRange(0.0f, 100000.0f);
	QSignalSpy changed(&control, &LightMeterMaxIntensityWidget::valueChanged);
	struct Row
	{
		float set;
		float now;
		int emitted; // so far
	};
	const Row rows[] = {
		{1000.0f, 1000.0f, 1},
		{1000.0f, 1000.0f, 1},      // the same value
		{1000.0001f, 1000.0f, 1},   // within the tolerance
		{250000.0f, 100000.0f, 2},  // clamped to the range
		{-1.0f, 0.0f, 3},
		{std::numeric_limits<float>::quiet_NaN(), 0.0f, 3},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.set);
		control.setValue(row.set);
		EXPECT_FLOAT_EQ(control.value(), row.now);
		EXPECT_EQ(changed.count(), row.emitted);
	}
	EXPECT_FALSE(control.toolTip().isEmpty());
}

TEST(LightMeterMaxIntensityWidget, SliderAndSpinBoxShowAndSetOneValue)
{
	LightMeterMaxIntensityWidget control(nullptr, nullptr);
	control.setRange(0.0f, 1000.0f);
	QSignalSpy changed(&control, &LightMeterMaxIntensityWidget::valueChanged);

	control.slider()->setValue(control.slider()->maximum());
	EXPECT_FLOAT_EQ(control.value(), 1000.0f);
	EXPECT_DOUBLE_EQ(control.spinBox()->value(), 1000.0);
	control.slider()->setValue(control.slider()->maximum() / 2);
	EXPECT_NEAR(control.value(), 125.0f, 0.01f) << "the slider runs along the cube root";

	control.spinBox()->setValue(8.0);
	EXPECT_FLOAT_EQ(control.value(), 8.0f);
	EXPECT_EQ(control.slider()->value(), 200);
	EXPECT_EQ(changed.count(), 3);
}

TEST(LightMeterMaxIntensityWidget, ControlsLinkedBothWaysSettle)
{
	LightMeterMaxIntensityWidget first(nullptr, nullptr);
	LightMeterMaxIntensityWidget second(nullptr, nullptr);
	QObject::connect(&first, &LightMeterMaxIntensityWidget::valueChanged, &second, &LightMeterMaxIntensityWidget::setValue);
	QObject::connect(&second, &LightMeterMaxIntensityWidget::valueChanged, &first, &LightMeterMaxIntensityWidget::setValue);
	QSignalSpy first_changed(&first, &LightMeterMaxIntensityWidget::valueChanged);
	QSignalSpy second_changed(&second, &LightMeterMaxIntensityWidget::valueChanged);

	first.setValue(420.0f);
	EXPECT_FLOAT_EQ(second.value(), 420.0f);
	EXPECT_EQ(first_changed.count(), 1);
	EXPECT_EQ(second_changed.count(), 1);
	second.spinBox()->setValue(42.0);
	EXPECT_FLOAT_EQ(first.value(), 42.0f);
	EXPECT_EQ(first_changed.count(), 2);
	EXPECT_EQ(second_changed.count(), 2);
}
