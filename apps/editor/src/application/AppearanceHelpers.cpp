#include "AppearanceHelpers.h"

#include <Orvanta/Log.h>

#include <zedaraveri/EditorProxyStyle.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>
#include <QStringList>
#include <QTranslator>

namespace OrvantaEditor
{

QSize main_window_size(const QSize &available)
{
	return QSize(int(0.75 * available.width()), int(0.75 * available.height()));
}

int add_resource_font(const QString &path)
{
	// Read as a file, the font was copied out whole here and once more when its first text was
	// drawn, where the font database reads only a few of its tables.
	const QResource resource(path);
	if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
		return QFontDatabase::addApplicationFontFromData(
			QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size())));
	return QFontDatabase::addApplicationFont(path);
}

void apply_editor_style(QApplication &app)
{
	QFile style(QStringLiteral(":/qdarkstyle/style.qss"));
	if (style.open(QIODevice::ReadOnly))
	{
		const QByteArray bytes = style.readAll();
		const int end = bytes.indexOf('\0');
		app.setStyleSheet(QString::fromUtf8(end == -1 ? bytes : bytes.left(end)));
	}
	app.setStyle(new EditorProxyStyle());

	add_resource_font(QStringLiteral(":/fonts/Roboto-Regular.ttf"));
	add_resource_font(QStringLiteral(":/fonts/Roboto-Light.ttf"));
}

bool high_dpi_scaling_wanted(const std::function<bool(const char *name)> &is_set)
{
	for (const char *name :
		{"QT_DEVICE_PIXEL_RATIO", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
	{
		if (is_set(name))
			return false;
	}
	return true;
}

int engine_log_level(QtMsgType type)
{
	switch (type)
	{
	case QtDebugMsg:
	case QtInfoMsg: return Orvanta::Log::LEVEL_MESSAGE;
	case QtWarningMsg: return Orvanta::Log::LEVEL_WARNING;
	case QtCriticalMsg: return Orvanta::Log::LEVEL_ERROR;
	case QtFatalMsg: return Orvanta::Log::LEVEL_FATAL;
	}
	return -1;
}

std::unique_ptr<QTranslator> load_qt_base_translator(const QString &language)
{
	auto translator = std::make_unique<QTranslator>();
	const QLocale locale(language);
	if (translator->load(locale, QStringLiteral("qtbase_"))
		|| translator->load(locale, QStringLiteral("qtbase_"), QString(),
			QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
		return translator;
	return nullptr;
}

QStringList cjk_fallback_families()
{
	return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
}

void apply_language_fonts(const QString &language, const QStringList &families)
{
	if (language != QLatin1String("zh"))
		return;
	// The editor's fonts have no Chinese glyphs: each falls back to a CJK family before the system's
	// own guess, which may lack them too.
	for (const QString &family : families)
		QFont::insertSubstitutions(family, cjk_fallback_families());
}

} // namespace OrvantaEditor
