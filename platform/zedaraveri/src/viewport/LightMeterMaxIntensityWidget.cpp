#include <zedaraveri/viewport/LightMeterMaxIntensityWidget.h>

#include <zedaraveri/viewport/LightMeter.h>

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace
{

const int SLIDER_STEPS = 1000;
// The slider runs along the cube root of the value, so low readings, the common ones, get most of
// its length.
const double SLIDER_POWER = 3.0;

bool same(float a, float b)
{
	return std::fabs(a - b) <= 1e-6f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

} // namespace

LightMeterMaxIntensityWidget::LightMeterMaxIntensityWidget(ViewportManager *, LightMeter *meter, QWidget *parent)
	: QWidget(parent)
	, slider_(new QSlider(Qt::Horizontal, this))
	, spin_box_(new QDoubleSpinBox(this))
{
	auto *layout = new QHBoxLayout(this);
	layout->addWidget(new QLabel(tr("Light Meter Max"), this));
	layout->addWidget(slider_);
	layout->addWidget(spin_box_);
	slider_->setRange(0, SLIDER_STEPS);
	slider_->setMinimumWidth(120);
	spin_box_->setDecimals(1);
	spin_box_->setKeyboardTracking(false);
	if (meter)
		setToolTip(tr("Readings at this value show red, above it white. A white surface in full light reads %1.")
					   .arg(meter->getFullLightReading()));
	setRange(minimum_, maximum_);

	connect(slider_, &QSlider::valueChanged, this, [this](int position) { setValue(sliderValue(position)); });
	connect(spin_box_, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
		[this](double value) { setValue(static_cast<float>(value)); });
	adjustSize();
}

void LightMeterMaxIntensityWidget::setRange(float minimum, float maximum)
{
	if (!std::isfinite(minimum) || !std::isfinite(maximum) || maximum < minimum)
		return;
	minimum_ = minimum;
	maximum_ = maximum;
	{
		const QSignalBlocker blocker(spin_box_);
		spin_box_->setRange(minimum, maximum);
	}
	setValue(value_);
	showValue();
}

void LightMeterMaxIntensityWidget::setValue(float value)
{
	if (!std::isfinite(value))
		return;
	value = std::max(minimum_, std::min(maximum_, value));
	if (same(value, value_))
		return;
	value_ = value;
	showValue();
	emit valueChanged(value_);
}

void LightMeterMaxIntensityWidget::showValue()
{
	const QSignalBlocker slider_blocker(slider_);
	const QSignalBlocker spin_blocker(spin_box_);
	slider_->setValue(sliderPosition(value_));
	spin_box_->setValue(value_);
}

int LightMeterMaxIntensityWidget::sliderPosition(float value) const
{
	if (maximum_ <= minimum_)
		return 0;
	const double share = (value - minimum_) / static_cast<double>(maximum_ - minimum_);
	return static_cast<int>(std::lround(std::pow(std::max(0.0, share), 1.0 / SLIDER_POWER) * SLIDER_STEPS));
}

float LightMeterMaxIntensityWidget::sliderValue(int position) const
{
	const double share = std::pow(static_cast<double>(position) / SLIDER_STEPS, SLIDER_POWER);
	return static_cast<float>(minimum_ + share * (maximum_ - minimum_));
}
