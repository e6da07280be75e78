#include "LoadingScreenText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace OrvantaEditor
{

SplashText loading_screen_splash_text(const char *message, int progress)
{
	static const QRegularExpression markup(QStringLiteral("<\\s*(((?!<|>).)+)\\s*>| LOADING_PROGRESS%"));

	QString text = QString::fromLatin1(message ? message : "");
	text.remove(markup);

	SplashText result;
	if (text == QLatin1String("Shaders compilation"))
	{
		result.title = QCoreApplication::translate("OrvantaEditor::Presenter", "Shaders Compilation... %1%")
						   .arg(QString::number(progress, 10));
		result.details = QCoreApplication::translate("OrvantaEditor::Presenter",
			"If it's too slow, open data/configs/default.boot and change materials_loading_mode to 1.");
	}
	else
	{
		result.title = text;
		result.details = QStringLiteral("...");
	}
	return result;
}

} // namespace OrvantaEditor
