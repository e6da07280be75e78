#include "EnvironmentTexture.h"

#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/as/TextureFile.h>

#include <QImage>

#include <cmath>

namespace
{

const int WIDTH = 64;
const int HEIGHT = 32;
const int SKY[3] = {172, 186, 204};
const int GROUND[3] = {98, 88, 78};

} // namespace

bool writeEnvironmentTexture(const QString &path, QString *error)
{
	QImage gradient(WIDTH, HEIGHT, QImage::Format_RGBA8888);
	for (int y = 0; y < HEIGHT; ++y)
	{
		const double t = static_cast<double>(y) / (HEIGHT - 1);
		int rgb[3];
		for (int c = 0; c < 3; ++c)
			rgb[c] = static_cast<int>(std::lround(SKY[c] + (GROUND[c] - SKY[c]) * t));
		for (int x = 0; x < WIDTH; ++x)
			gradient.setPixel(x, y, qRgb(rgb[0], rgb[1], rgb[2]));
	}
	as::TextureFile::Header header;
	header.width = WIDTH;
	header.height = HEIGHT;
	const QByteArray bytes = as::TextureFile::write(gradient, header, error);
	return !bytes.isEmpty() && as::SafeFile::replace(path, bytes, error);
}
