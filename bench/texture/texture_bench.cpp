// Size and read time of ".texture" runtimes over photographic and flat pictures, for each coding the
// format offers, beside the pictures' own files and the same pixels as PNG decoded by Qt.
// Usage: texture_bench [image files...]   (RUNS: reads per median, 7; THREADS: decoding threads, 1; 0 for the cores)
#include "BenchImages.h"

#include <Orvanta/TextureFile.h>
#include <zedaraveri/as/TextureFile.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using Orvanta::TextureFile;

namespace
{

struct Candidate
{
	const char *name;
	TextureFile::Coding coding;
	int level;
	uint32_t filters;
};

const uint32_t NO_FILTER = 1u << TextureFile::FILTER_NONE;
const uint32_t DEFAULT_FILTERS = TextureFile::Options().filters;
const uint32_t PNG_FILTERS = NO_FILTER | (1u << TextureFile::FILTER_SUB) | (1u << TextureFile::FILTER_UP)
	| (1u << TextureFile::FILTER_AVERAGE) | (1u << TextureFile::FILTER_PAETH);
const uint32_t ALL_FILTERS = (1u << TextureFile::FILTER_COUNT) - 1;

const Candidate CANDIDATES[] = {
	{"raw (version 2, no coding)", TextureFile::CODING_NONE, 0, NO_FILTER},
	{"lz4", TextureFile::CODING_LZ4, 0, NO_FILTER},
	{"lz4 + filters", TextureFile::CODING_LZ4, 0, DEFAULT_FILTERS},
	{"zlib 6", TextureFile::CODING_ZLIB, 6, NO_FILTER},
	{"zlib 6 + PNG's filters", TextureFile::CODING_ZLIB, 6, PNG_FILTERS},
	{"zlib 6 + filters", TextureFile::CODING_ZLIB, 6, DEFAULT_FILTERS},
	{"zstd 3", TextureFile::CODING_ZSTD, 3, NO_FILTER},
	{"zstd 3 + filters", TextureFile::CODING_ZSTD, 3, DEFAULT_FILTERS},
	{"zstd 5 + filters", TextureFile::CODING_ZSTD, 5, DEFAULT_FILTERS},
	{"zstd 9", TextureFile::CODING_ZSTD, 9, NO_FILTER},
	{"zstd 9 + PNG's filters", TextureFile::CODING_ZSTD, 9, PNG_FILTERS},
	{"zstd 9 + filters", TextureFile::CODING_ZSTD, 9, DEFAULT_FILTERS},
	{"zstd 9 + all filters", TextureFile::CODING_ZSTD, 9, ALL_FILTERS},
	{"zstd 12 + filters", TextureFile::CODING_ZSTD, 12, DEFAULT_FILTERS},
	// The editor's choice per picture: a JPEG's own stream where the engine decodes it to Qt's pixels.
	{"JPEG stream kept, else zstd 9 + filters", TextureFile::CODING_JPEG, 9, DEFAULT_FILTERS},
};

double median(std::vector<double> values)
{
	std::sort(values.begin(), values.end());
	return values[values.size() / 2];
}

double milliseconds(const std::function<void()> &work, int runs)
{
	std::vector<double> times;
	for (int i = 0; i < runs; ++i)
	{
		QElapsedTimer timer;
		timer.start();
		work();
		times.push_back(double(timer.nsecsElapsed()) / 1e6);
	}
	return median(times);
}

bool writeFile(const std::string &path, const std::string &bytes)
{
	FILE *file = std::fopen(path.c_str(), "wb");
	if (!file)
		return false;
	const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
	return std::fflush(file) == 0 && fsync(fileno(file)) == 0 && std::fclose(file) == 0 && written;
}

// Out of the page cache, so the next read comes from the disk, as for runtimes not read lately.
void evict(const std::string &path)
{
	const int fd = open(path.c_str(), O_RDONLY);
	if (fd < 0)
		return;
	posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
	close(fd);
}

unsigned decoding_threads = 1;

// What the engine does for a runtime: the whole file into memory, then its pixels.
bool readRuntime(const std::string &path)
{
	FILE *file = std::fopen(path.c_str(), "rb");
	if (!file)
		return false;
	std::fseek(file, 0, SEEK_END);
	std::string bytes(size_t(std::ftell(file)), '\0');
	std::fseek(file, 0, SEEK_SET);
	const bool read = std::fread(&bytes[0], 1, bytes.size(), file) == bytes.size();
	std::fclose(file);
	TextureFile::Header header;
	Orvanta::Image image;
	return read && TextureFile::read(bytes.data(), bytes.size(), header, image, nullptr, decoding_threads);
}

// Version 1 as the editor wrote it before: the header, then the raw rows.
std::string versionOne(const QImage &pixels)
{
	std::string bytes(32, '\0');
	std::memcpy(&bytes[0], "OTEX", 4);
	const uint32_t fields[] = {1, uint32_t(pixels.width()), uint32_t(pixels.height()), 25, 1, 1};
	for (int f = 0; f < 6; ++f)
		for (int i = 0; i < 4; ++i)
			bytes[size_t(4 + f * 4 + i)] = char((fields[f] >> (8 * i)) & 0xff);
	for (int y = 0; y < pixels.height(); ++y)
		bytes.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), size_t(pixels.width()) * 4);
	return bytes;
}

struct Measure
{
	double size = 0;
	double encode_ms = 0;
	double read_ms = 0;
	double cold_ms = 0;
	uint32_t coding = 0;
};

// Warm: the file in the page cache (after one read); cold: evicted before every read.
Measure reads(const std::string &path, int runs)
{
	Measure m;
	readRuntime(path);
	m.read_ms = milliseconds([&path] { readRuntime(path); }, runs);
	m.cold_ms = milliseconds([&path] { evict(path); readRuntime(path); }, runs);
	return m;
}

} // namespace

int main(int argc, char **argv)
{
	qputenv("QT_QPA_PLATFORM", "offscreen");
	QGuiApplication app(argc, argv);
	decoding_threads = qEnvironmentVariableIsSet("THREADS") ? unsigned(std::max(0, qEnvironmentVariableIntValue("THREADS"))) : 1;
	const int runs = std::max(1, qEnvironmentVariableIntValue("RUNS") > 0 ? qEnvironmentVariableIntValue("RUNS") : 7);
	QVector<BenchImage> images = generatedImages();
	for (int i = 1; i < argc; ++i)
	{
		BenchImage image;
		QString error;
		if (!loadImageFile(QString::fromLocal8Bit(argv[i]), &image, &error))
		{
			std::fprintf(stderr, "%s: %s\n", argv[i], error.toUtf8().constData());
			return 1;
		}
		images.append(image);
	}
	QTemporaryDir folder;
	const std::string path = (folder.path() + QStringLiteral("/bench.texture")).toStdString();
	const size_t candidates = sizeof(CANDIDATES) / sizeof(CANDIDATES[0]);
	std::vector<std::vector<Measure>> measured(size_t(images.size()), std::vector<Measure>(candidates));
	std::vector<double> png_size, v1_size, qt_read;
	std::vector<Measure> v1;
	for (int i = 0; i < images.size(); ++i)
	{
		const BenchImage &image = images[i];
		std::fprintf(stderr, "%s\n", image.name.toUtf8().constData());
		QByteArray png;
		QBuffer buffer(&png);
		buffer.open(QIODevice::WriteOnly);
		image.pixels.save(&buffer, "PNG");
		png_size.push_back(png.size());
		qt_read.push_back(milliseconds([&png] { QImage::fromData(png, "PNG"); }, runs));
		const std::string one = versionOne(image.pixels);
		v1_size.push_back(double(one.size()));
		writeFile(path, one);
		v1.push_back(reads(path, runs));
		TextureFile::Header header;
		header.width = uint32_t(image.pixels.width());
		header.height = uint32_t(image.pixels.height());
		for (size_t c = 0; c < candidates; ++c)
		{
			TextureFile::Options options;
			options.coding = CANDIDATES[c].coding;
			options.level = CANDIDATES[c].level;
			options.filters = CANDIDATES[c].filters;
			std::string bytes;
			Measure &m = measured[size_t(i)][c];
			m.encode_ms = milliseconds([&] {
				if (options.coding == TextureFile::CODING_JPEG)
				{
					const QByteArray written = as::TextureFile::write(image.pixels, image.file, as::TextureFile::Header());
					bytes.assign(written.constData(), size_t(written.size()));
				}
				else
					TextureFile::write(header, image.pixels.constBits(), size_t(image.pixels.bytesPerLine()), bytes, options);
			}, 1);
			m.size = double(bytes.size());
			m.coding = bytes.size() > 36 ? uint8_t(bytes[36]) : 0;
			writeFile(path, bytes);
			if (!readRuntime(path))
			{
				std::fprintf(stderr, "%s: %s does not read back\n", image.name.toUtf8().constData(), CANDIDATES[c].name);
				return 1;
			}
			const Measure timed = reads(path, runs);
			m.read_ms = timed.read_ms;
			m.cold_ms = timed.cold_ms;
		}
	}

	std::printf("| coding | runtime / own file, PNG sources | JPEG sources | all | runtime / PNG of the pixels | encode s "
				"| read ms, warm | / version 1 | read ms, cold | / version 1 |\n");
	std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
	for (size_t c = 0; c < candidates; ++c)
	{
		double size[2] = {0, 0}, own[2] = {0, 0}, png = 0, encode = 0, read = 0, read_v1 = 0, cold = 0, cold_v1 = 0;
		for (int i = 0; i < images.size(); ++i)
		{
			const int jpg = images[i].kind == QLatin1String("jpg") ? 1 : 0;
			size[jpg] += measured[size_t(i)][c].size;
			own[jpg] += images[i].file.size();
			png += png_size[size_t(i)];
			encode += measured[size_t(i)][c].encode_ms;
			read += measured[size_t(i)][c].read_ms;
			read_v1 += v1[size_t(i)].read_ms;
			cold += measured[size_t(i)][c].cold_ms;
			cold_v1 += v1[size_t(i)].cold_ms;
		}
		std::printf("| %s | %.2f | %.2f | %.2f | %.2f | %.2f | %.1f | %.2f | %.1f | %.2f |\n", CANDIDATES[c].name,
			size[0] / own[0], own[1] > 0 ? size[1] / own[1] : 0.0, (size[0] + size[1]) / (own[0] + own[1]),
			(size[0] + size[1]) / png, encode / 1000, read, read / read_v1, cold, cold / cold_v1);
	}

	size_t written = 0;
	for (size_t c = 0; c < candidates; ++c)
		if (CANDIDATES[c].coding == TextureFile::CODING_JPEG)
			written = c;
	std::printf("\nThe coding the editor writes (%s), per picture; sizes in KB, times in ms:\n\n", CANDIDATES[written].name);
	std::printf("| picture | own file | PNG (Qt) | version 1 | version 2 | coding | v2 / own | v2 / PNG | Qt PNG decode | v1 read, warm / cold "
				"| v2 read, warm / cold | v2 / v1, warm / cold |\n");
	std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
	for (int i = 0; i < images.size(); ++i)
	{
		const Measure &m = measured[size_t(i)][written];
		const Measure &old = v1[size_t(i)];
		std::printf("| %s | %s %.0f | %.0f | %.0f | %.0f | %s | %.2f | %.2f | %.1f | %.1f / %.1f | %.1f / %.1f | %.2f / %.2f |\n",
			images[i].name.toUtf8().constData(), images[i].kind.toUtf8().constData(), images[i].file.size() / 1024.0,
			png_size[size_t(i)] / 1024, v1_size[size_t(i)] / 1024, m.size / 1024,
			m.coding == TextureFile::CODING_JPEG ? "JPEG" : "zstd", m.size / images[i].file.size(),
			m.size / png_size[size_t(i)], qt_read[size_t(i)], old.read_ms, old.cold_ms, m.read_ms, m.cold_ms,
			m.read_ms / old.read_ms, m.cold_ms / old.cold_ms);
	}
	return 0;
}
