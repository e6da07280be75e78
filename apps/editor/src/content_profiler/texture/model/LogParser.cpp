#include "content_profiler/texture/model/LogParser.h"

#include "content_profiler/texture/model/TextureList.h"

#include <QByteArray>
#include <QRegularExpressionMatch>
#include <QThread>

#include <limits>

namespace tprof
{

namespace
{

// Group 1 is greedy: the path runs up to the last ":" that the rest of the pattern follows, so a
// path may hold ":" itself. Seven groups: the last one captured tells the two forms apart.
const char *const LINE_PATTERN = R"(^\s+(.*):\s+(?:not loaded|RAM:([BKMGT\.\d]+)\s+VRAM:([BKMGT\.\d]+)\s+)"
								 R"(\(((\w+)\s+(\d+)x(\d+))\))\s*$)";
constexpr int LAST_GROUP_NOT_LOADED = 1;
constexpr int LAST_GROUP_LOADED = 7;

bool isHeader(const QByteArray &line)
{
	return line.startsWith("--") && line.toLower().contains("texture");
}

} // namespace

LogParser::LogParser(TextureList *list)
	: thread_(QThread::currentThreadId())
	, list_(list)
	, line_pattern_(QString::fromLatin1(LINE_PATTERN))
{
}

void LogParser::on_output(const char *line, int level)
{
	if (!line || line[0] == '\0' || level != 0 || QThread::currentThreadId() != thread_)
		return;
	if (started_)
	{
		// The engine's strings are UTF-8: read any other way, a non-ASCII path matches no asset.
		parse_line(QString::fromUtf8(line));
		return;
	}
	if (isHeader(QByteArray(line)))
		started_ = true;
}

bool LogParser::parse_line(const QString &line)
{
	const QRegularExpressionMatch match = line_pattern_.match(line);
	if (!match.hasMatch())
		return false;
	if (!list_)
		return true;
	const QString path = match.captured(1);
	switch (match.lastCapturedIndex())
	{
	case LAST_GROUP_NOT_LOADED:
		list_->add_not_loaded(path);
		break;
	case LAST_GROUP_LOADED:
		list_->add(path, match.captured(5), parse_size(match.captured(2)), parse_size(match.captured(3)),
			match.captured(6).toInt(), match.captured(7).toInt());
		break;
	default:
		break;
	}
	return true;
}

uint64_t LogParser::parse_size(const QString &text)
{
	static const QRegularExpression pattern(QStringLiteral(R"(^(\d[\.\d]*)([KMGT]*)B+$)"));
	const QRegularExpressionMatch match = pattern.match(text);
	if (!match.hasMatch())
		return 0;
	bool ok = false;
	double value = match.captured(1).toDouble(&ok);
	if (!ok)
		return 0;
	const QString unit = match.captured(2);
	if (!unit.isEmpty())
	{
		switch (unit.at(0).toLatin1())
		{
		case 'K': value *= 1024.0; break;
		case 'M': value *= 1048576.0; break;
		case 'G': value *= 1073741824.0; break;
		case 'T': value *= 1099511627776.0; break;
		default: break;
		}
	}
	// 2^64 and above do not fit: converting them is undefined, so they read as the largest size.
	constexpr double LIMIT = 18446744073709551616.0;
	if (!(value < LIMIT))
		return std::numeric_limits<uint64_t>::max();
	return static_cast<uint64_t>(value);
}

} // namespace tprof
