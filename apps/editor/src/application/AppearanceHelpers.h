#pragma once

#include <QSize>
#include <QtGlobal>

#include <functional>
#include <memory>

class QApplication;
class QTranslator;
class QString;
class QStringList;

namespace OrvantaEditor
{

// The main window opens at three quarters of the available desktop, each side truncated.
QSize main_window_size(const QSize &available);

// Registers a font of the resources for the application, from the binary's own memory when the
// resource is stored uncompressed; the font's id, or -1 when it is not a font Qt can load.
int add_resource_font(const QString &path);

// The editor's look: the dark style sheet, the proxy style and the bundled fonts. Widget tests that
// measure text use it too.
void apply_editor_style(QApplication &app);

// Qt's automatic high-DPI scaling is switched on unless the user set one of Qt's own scaling
// variables.
bool high_dpi_scaling_wanted(const std::function<bool(const char *name)> &is_set);

// Engine log level for a Qt message type; -1 when the type is not forwarded.
int engine_log_level(QtMsgType type);

// Qt's own strings for the language: from the working folder (where the editor's install lays
// them), else from Qt's translations folder; null when neither has them.
std::unique_ptr<QTranslator> load_qt_base_translator(const QString &language);

// The families Chinese text falls back to, the first one installed wins.
QStringList cjk_fallback_families();

// For Chinese, substitutes the CJK fallback families into each of the given font families.
void apply_language_fonts(const QString &language, const QStringList &families);

} // namespace OrvantaEditor
