#include "BenchImages.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <cmath>
#include <random>

namespace
{

// Smooth noise over a lattice of random values, summed over octaves: hills, clouds and rock at once.
class FractalNoise
{
public:
	explicit FractalNoise(unsigned seed)
	{
		std::mt19937 random(seed);
		for (float &v : lattice_)
			v = float(random() % 10000) / 10000.0f;
	}
	float at(float x, float y, int octaves, float persistence = 0.5f) const
	{
		float sum = 0, amplitude = 1, total = 0;
		for (int o = 0; o < octaves; ++o)
		{
			sum += amplitude * smooth(x, y);
			total += amplitude;
			amplitude *= persistence;
			x *= 2.03f;
			y *= 2.03f;
		}
		return sum / total;
	}

private:
	float value(int x, int y) const { return lattice_[unsigned(x * 73856093 ^ y * 19349663) % SIZE]; }
	float smooth(float x, float y) const
	{
		const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
		float fx = x - x0, fy = y - y0;
		fx = fx * fx * (3 - 2 * fx);
		fy = fy * fy * (3 - 2 * fy);
		const float top = value(x0, y0) + (value(x0 + 1, y0) - value(x0, y0)) * fx;
		const float bottom = value(x0, y0 + 1) + (value(x0 + 1, y0 + 1) - value(x0, y0 + 1)) * fx;
		return top + (bottom - top) * fy;
	}
	static const unsigned SIZE = 65536;
	float lattice_[SIZE];
};

int clamp255(float v)
{
	return std::max(0, std::min(255, int(std::lround(v))));
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, format, quality);
	return bytes;
}

// A JPEG's pixels are what Qt decodes from it, as an import gets them.
BenchImage make(const QString &name, const QImage &image, const char *kind)
{
	const bool jpg = qstrcmp(kind, "jpg") == 0;
	const QByteArray file = jpg ? encoded(image.convertToFormat(QImage::Format_RGB32), "JPEG", 90)
								: encoded(image.convertToFormat(QImage::Format_RGBA8888), "PNG");
	return {name, QImage::fromData(file).convertToFormat(QImage::Format_RGBA8888), file, QString::fromLatin1(kind)};
}

// A landscape photograph: sky, hills under haze, grass, with the sensor's grain.
QImage landscape(int width, int height)
{
	const auto noise = std::make_unique<FractalNoise>(1);
	std::mt19937 grain(2);
	std::normal_distribution<float> sensor(0.0f, 2.5f);
	QImage image(width, height, QImage::Format_RGB32);
	for (int y = 0; y < height; ++y)
	{
		QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
		for (int x = 0; x < width; ++x)
		{
			const float u = float(x) / width, v = float(y) / height;
			const float ridge = 0.35f + 0.25f * noise->at(u * 4, 0.5f, 5);
			float r, g, b;
			if (v < ridge)
			{
				const float cloud = noise->at(u * 6, v * 10, 6);
				r = 110 + 100 * v + 90 * cloud;
				g = 150 + 80 * v + 80 * cloud;
				b = 230 - 20 * v + 20 * cloud;
			}
			else
			{
				const float detail = noise->at(u * 80, v * 80, 4);
				const float shade = noise->at(u * 8, v * 8, 5);
				const float depth = (v - ridge) / (1 - ridge);
				r = 40 + 60 * shade + 50 * detail + 40 * (1 - depth);
				g = 70 + 80 * shade + 60 * detail + 30 * (1 - depth);
				b = 30 + 30 * shade + 20 * detail + 60 * (1 - depth);
			}
			line[x] = qRgb(clamp255(r + sensor(grain)), clamp255(g + sensor(grain)), clamp255(b + sensor(grain)));
		}
	}
	return image;
}

// A smooth sweep under fine noise: a studio backdrop, a blurred background.
QImage gradientWithNoise(int width, int height)
{
	std::mt19937 random(3);
	std::uniform_int_distribution<int> noise(-3, 3);
	QImage image(width, height, QImage::Format_RGB32);
	for (int y = 0; y < height; ++y)
	{
		QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
		for (int x = 0; x < width; ++x)
			line[x] = qRgb(clamp255(40 + 180.0f * x / width + noise(random)),
				clamp255(90 + 100.0f * y / height + noise(random)), clamp255(200 - 120.0f * (x + y) / (width + height) + noise(random)));
	}
	return image;
}

// A game's tiling rock albedo: detail at every scale, tinted.
QImage rock(int width, int height)
{
	const auto noise = std::make_unique<FractalNoise>(4);
	QImage image(width, height, QImage::Format_RGB32);
	for (int y = 0; y < height; ++y)
	{
		QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
		for (int x = 0; x < width; ++x)
		{
			const float n = noise->at(x / 64.0f, y / 64.0f, 7, 0.6f);
			const float crack = std::abs(noise->at(x / 200.0f + 9, y / 200.0f, 3) - 0.5f) < 0.02f ? 0.4f : 1.0f;
			line[x] = qRgb(clamp255((90 + 120 * n) * crack), clamp255((80 + 110 * n) * crack), clamp255((70 + 90 * n) * crack));
		}
	}
	return image;
}

// The normal map of a smooth height field, as a game keeps beside its albedo.
QImage normalMap(int width, int height)
{
	const auto noise = std::make_unique<FractalNoise>(5);
	QImage image(width, height, QImage::Format_RGB32);
	auto h = [&noise](int x, int y) { return 24.0f * noise->at(x / 90.0f, y / 90.0f, 5); };
	for (int y = 0; y < height; ++y)
	{
		QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
		for (int x = 0; x < width; ++x)
		{
			const float dx = h(x + 1, y) - h(x - 1, y), dy = h(x, y + 1) - h(x, y - 1);
			const float length = std::sqrt(dx * dx + dy * dy + 4.0f);
			line[x] = qRgb(clamp255(127.5f - 127.5f * dx / length), clamp255(127.5f - 127.5f * dy / length),
				clamp255(127.5f + 127.5f * 2.0f / length));
		}
	}
	return image;
}

// A flat interface sheet: panels, borders, buttons, rows of "text", on transparency.
QImage interfaceSheet(int width, int height)
{
	std::mt19937 random(6);
	QImage image(width, height, QImage::Format_RGBA8888);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	for (int panel = 0; panel < 12; ++panel)
	{
		const QRect rect(int(random() % unsigned(width - 200)), int(random() % unsigned(height - 150)), 120 + int(random() % 200),
			80 + int(random() % 150));
		painter.fillRect(rect, QColor(40 + int(random() % 60), 50 + int(random() % 60), 70 + int(random() % 60), 230));
		painter.setPen(QColor(200, 200, 210));
		painter.drawRect(rect.adjusted(0, 0, -1, -1));
		for (int row = 0; row < rect.height() / 14 - 1; ++row)
			for (int glyph = 0; glyph < rect.width() / 8 - 2; ++glyph)
				if (random() % 5)
					painter.fillRect(rect.x() + 6 + glyph * 8, rect.y() + 8 + row * 14, 5, 8, QColor(230, 230, 235));
	}
	painter.setRenderHint(QPainter::Antialiasing);
	for (int button = 0; button < 20; ++button)
	{
		painter.setBrush(QColor(200, 120 + int(random() % 100), 40));
		painter.setPen(Qt::NoPen);
		painter.drawRoundedRect(QRectF(random() % unsigned(width - 100), random() % unsigned(height - 40), 90, 32), 8, 8);
	}
	return image;
}

// An icon: antialiased shapes with soft shadows on a transparent background.
QImage icon(int size)
{
	QImage image(size, size, QImage::Format_RGBA8888);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing);
	QRadialGradient shade(size * 0.4, size * 0.35, size * 0.6);
	shade.setColorAt(0, QColor(250, 210, 90));
	shade.setColorAt(1, QColor(200, 90, 20));
	painter.setBrush(shade);
	painter.setPen(QPen(QColor(90, 40, 10), size / 64.0));
	painter.drawEllipse(QRectF(size * 0.1, size * 0.1, size * 0.8, size * 0.8));
	painter.setBrush(QColor(255, 255, 255, 180));
	painter.drawEllipse(QRectF(size * 0.3, size * 0.25, size * 0.25, size * 0.15));
	return image;
}

} // namespace

QVector<BenchImage> generatedImages()
{
	return {
		make(QStringLiteral("landscape photo 2048x1365"), landscape(2048, 1365), "jpg"),
		make(QStringLiteral("landscape photo 2048x1365, as PNG"), landscape(2048, 1365), "png"),
		make(QStringLiteral("gradient + noise 1024x1024"), gradientWithNoise(1024, 1024), "jpg"),
		make(QStringLiteral("rock albedo 1024x1024"), rock(1024, 1024), "png"),
		make(QStringLiteral("normal map 1024x1024"), normalMap(1024, 1024), "png"),
		make(QStringLiteral("interface sheet 1024x1024"), interfaceSheet(1024, 1024), "png"),
		make(QStringLiteral("icon 512x512"), icon(512), "png"),
	};
}

bool loadImageFile(const QString &path, BenchImage *image, QString *error)
{
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly))
	{
		*error = file.errorString();
		return false;
	}
	image->file = file.readAll();
	QImage pixels;
	if (!pixels.loadFromData(image->file))
	{
		*error = QStringLiteral("cannot be decoded");
		return false;
	}
	const QString suffix = QFileInfo(path).suffix().toLower();
	image->kind = suffix == QLatin1String("jpeg") ? QStringLiteral("jpg") : suffix;
	image->name = QStringLiteral("%1 %2x%3").arg(QFileInfo(path).fileName()).arg(pixels.width()).arg(pixels.height());
	image->pixels = pixels.convertToFormat(QImage::Format_RGBA8888);
	return true;
}
