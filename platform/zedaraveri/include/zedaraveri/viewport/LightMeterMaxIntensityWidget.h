#pragma once

#include <QWidget>

class LightMeter;
class QDoubleSpinBox;
class QSlider;
class ViewportManager;

// The light-meter control laid over a viewport in the light-meter mode: a slider and a spin box
// over the same value, the reading at the top of the meter's ramp. valueChanged comes only when
// the value really changes, so controls linked both ways settle after one round.
class LightMeterMaxIntensityWidget : public QWidget
{
	Q_OBJECT

public:
	// One meter serves every viewport: the manager is not needed beyond it.
	LightMeterMaxIntensityWidget(ViewportManager *manager, LightMeter *meter, QWidget *parent = nullptr);

	void setRange(float minimum, float maximum);
	float value() const { return value_; }
	float minimum() const { return minimum_; }
	float maximum() const { return maximum_; }

	QSlider *slider() const { return slider_; }
	QDoubleSpinBox *spinBox() const { return spin_box_; }

public slots:
	// Clamped to the range.
	void setValue(float value);

signals:
	void valueChanged(float value);

private:
	void showValue();
	int sliderPosition(float value) const;
	float sliderValue(int position) const;

	QSlider *slider_;
	QDoubleSpinBox *spin_box_;
	float minimum_ = 0.0f;
	float maximum_ = 100000.0f;
	float value_ = 0.0f;
};
