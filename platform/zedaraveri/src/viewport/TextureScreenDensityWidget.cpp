#include <zedaraveri/viewport/TextureScreenDensityWidget.h>

#include <Orvanta/Image.h>
#include <Orvanta/Renderer.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cmath>

namespace
{

const int RAMP_WIDTH = 180;
const int RAMP_HEIGHT = 12;

QColor toColor(uint32_t rgba)
{
	return QColor(Orvanta::Image::red(rgba), Orvanta::Image::green(rgba), Orvanta::Image::blue(rgba));
}

// Drawn with the renderer's own ramp, so the legend matches the picture.
QPixmap rampPixmap(int mode)
{
	QImage image(RAMP_WIDTH, RAMP_HEIGHT, QImage::Format_RGB32);
	const double reference = Orvanta::Renderer::getTexelDensityReference(mode);
	for (int x = 0; x < RAMP_WIDTH; ++x)
	{
		// Left edge a quarter of the reference, right edge four times it, as the ramp maps them.
		const double density = reference * std::pow(2.0, 4.0 * (x + 0.5) / RAMP_WIDTH - 2.0);
		const QColor color = toColor(Orvanta::Renderer::rampColor(Orvanta::Renderer::texelDensityToRamp(density, mode)));
		for (int y = 0; y < RAMP_HEIGHT; ++y)
			image.setPixelColor(x, y, color);
	}
	return QPixmap::fromImage(image);
}

QLabel *swatch(const QColor &color, QWidget *parent)
{
	QPixmap pixmap(RAMP_HEIGHT, RAMP_HEIGHT);
	pixmap.fill(color);
	auto *label = new QLabel(parent);
	label->setPixmap(pixmap);
	return label;
}

} // namespace

TextureScreenDensityWidget::TextureScreenDensityWidget(int mode, QWidget *parent)
	: QWidget(parent)
	, mode_(mode)
{
	const double reference = Orvanta::Renderer::getTexelDensityReference(mode);
	for (double factor : {0.25, 1.0, 4.0})
		scale_labels_.append(QString::number(reference * factor));

	auto *layout = new QGridLayout(this);
	layout->addWidget(new QLabel(tr("Texels per unit"), this), 0, 0, 1, 3);
	auto *ramp = new QLabel(this);
	ramp->setPixmap(rampPixmap(mode));
	layout->addWidget(ramp, 1, 0, 1, 3);
	layout->addWidget(new QLabel(scale_labels_[0], this), 2, 0, Qt::AlignLeft);
	layout->addWidget(new QLabel(scale_labels_[1], this), 2, 1, Qt::AlignHCenter);
	layout->addWidget(new QLabel(scale_labels_[2], this), 2, 2, Qt::AlignRight);
	auto *none = new QHBoxLayout();
	none->addWidget(swatch(toColor(Orvanta::Renderer::NO_TEXEL_DENSITY_COLOR), this));
	none->addWidget(new QLabel(tr("No texture"), this));
	none->addStretch(1);
	layout->addLayout(none, 3, 0, 1, 3);
	adjustSize();
}
