#pragma once

#include <QRegularExpression>
#include <QtGlobal>
#include <QString>

#include <cstdint>

namespace tprof
{

class TextureList;

// Reads the lines the engine prints for "render_streaming_textures_list" into a texture list:
// subscribed to the console output for the length of one refresh. Lines of other threads, of a
// level other than 0, and lines before the header ("--" first, "texture" anywhere) are skipped.
class LogParser
{
public:
	explicit LogParser(TextureList *list);

	// The console output callback (level is an Orvanta::Log::Level).
	void on_output(const char *line, int level);
	// True when the line matched the listing's line pattern (UTF-8).
	bool parse_line(const QString &line);
	// "512B", "1.5KB", "12.5MB", "2GB": bytes, 1024-based; 0 for a text that is not a size; clamped
	// to the largest 64-bit value.
	static uint64_t parse_size(const QString &text);

	bool started() const { return started_; }

private:
	Qt::HANDLE thread_;
	TextureList *list_;
	QRegularExpression line_pattern_;
	bool started_ = false;
};

} // namespace tprof
