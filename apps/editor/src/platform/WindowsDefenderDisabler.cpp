#include "WindowsDefenderDisabler.h"

#include <os/Elevated.h>

#include <zedaraveri/NotifyWidget.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>

#include <Orvanta/Console.h>
#include <Orvanta/Log.h>
#include <Orvanta/String.h>

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <string>

namespace OrvantaEditor
{

namespace
{

const char time_prefix[] = "Filesystem initialization (Time: ";

// PowerShell ends a single-quoted literal at any of these; doubling one keeps it in the literal.
bool is_powershell_single_quote(QChar c)
{
	return c == QLatin1Char('\'') || c == QChar(0x2018) || c == QChar(0x2019) || c == QChar(0x201A)
		|| c == QChar(0x201B);
}

bool is_control(QChar c)
{
	return c.category() == QChar::Other_Control;
}

// For the log: control characters shown as '?'.
QString printable(QString text)
{
	for (QChar &c : text)
		if (is_control(c))
			c = QLatin1Char('?');
	return text;
}

void store_flag(UserProjectSettings *settings, const QCheckBox *dontAsk)
{
	if (settings && dontAsk)
		settings->editor()->defenderOffer().set(!dontAsk->isChecked());
}

} // namespace

WindowsDefenderDisabler::WindowsDefenderDisabler(UserProjectSettings *settings)
	: offer_(platform_offer())
{
	subscribe(settings);
}

WindowsDefenderDisabler::~WindowsDefenderDisabler()
{
	unsubscribe();
}

bool WindowsDefenderDisabler::offer_enabled(UserProjectSettings *settings)
{
	return settings && settings->editor()->defenderOffer().getBool(true);
}

void WindowsDefenderDisabler::subscribe(UserProjectSettings *settings)
{
	settings_ = settings;
	if (!offer_enabled(settings) || is_subscribed() || line_seen_)
		return;
	subscription_ = Orvanta::Console::getEventOutput().connect(
		[this](const char *text, int level) { onLogLine(text, level); });
}

void WindowsDefenderDisabler::unsubscribe()
{
	if (!is_subscribed())
		return;
	Orvanta::Console::getEventOutput().disconnect(subscription_);
	subscription_ = 0;
}

void WindowsDefenderDisabler::onLogLine(const char *text, int)
{
	const size_t prefix_length = sizeof(time_prefix) - 1;
	if (!text || line_seen_ || std::strncmp(text, time_prefix, prefix_length) != 0)
		return;
	line_seen_ = true;
	unsubscribe();

	const std::string rest(text + prefix_length);
	const size_t end = rest.find(", ");
	if (end == std::string::npos)
	{
		core::printAssertMessage("time_substr_end", __FILE__, __LINE__);
		return;
	}
	double seconds = Orvanta::String::atod(rest.c_str());
	if (end >= 2 && rest.compare(end - 2, 2, "ms") == 0)
		seconds *= 0.001;
	// A damaged line must not decide the offer.
	if (!std::isfinite(seconds) || seconds < 0.0)
		return;
	startup_time_ = seconds;
}

void WindowsDefenderDisabler::check(QWidget *parent, QStringList folders)
{
	const bool enabled = offer_enabled(settings_);
	unsubscribe();
	if (!enabled)
		return;
	for (QString &folder : folders)
		folder = normalized_folder(folder);
	if (startup_time_ > threshold_seconds && offer_)
		offer_(parent, settings_, folders, startup_time_);
}

WindowsDefenderDisabler::Offer WindowsDefenderDisabler::platform_offer()
{
#ifdef _WIN32
	return [](QWidget *parent, UserProjectSettings *settings, const QStringList &folders, double) {
		showNotification(parent, settings, folders);
	};
#else
	return [](QWidget *, UserProjectSettings *, const QStringList &folders, double seconds) {
		logWarning(folders, seconds);
	};
#endif
}

void WindowsDefenderDisabler::logWarning(const QStringList &folders, double seconds)
{
	QStringList quoted;
	for (const QString &folder : folders)
		quoted.append(QLatin1Char('"') + folder + QLatin1Char('"'));
	Orvanta::Log::warning("%s File system initialization: %.1f s. Folders read: %s\n",
		qPrintable(tr("Editor startup takes too much time.")), seconds, qPrintable(quoted.join(QStringLiteral(", "))));
}

NotifyWidget *WindowsDefenderDisabler::showNotification(QWidget *parent, UserProjectSettings *settings,
	const QStringList &folders, Elevate elevate)
{
	QString body = tr("This may be caused by Windows Defender (Microsoft Defender), do you want to disable Defender "
					  "checks for the following paths?") +
		QStringLiteral("<ul>");
	for (const QString &folder : folders)
		body += QStringLiteral("<li><b>") + folder.toHtmlEscaped() + QStringLiteral("</b></li>");
	body += QStringLiteral("</ul>");

	auto *notification =
		new NotifyWidget(NotifyWidget::TYPE_WARNING, tr("Editor startup takes too much time."), body, parent);
	auto *dontAsk = new QCheckBox(tr("Don't ask again"), notification);
	auto *yes = new QPushButton(tr("Yes"), notification);
	auto *no = new QPushButton(tr("No"), notification);
	for (QWidget *widget : {static_cast<QWidget *>(dontAsk), static_cast<QWidget *>(yes), static_cast<QWidget *>(no)})
		widget->setStyleSheet(QStringLiteral("color: white"));
	notification->layout()->addWidget(dontAsk);
	auto *buttons = new QHBoxLayout;
	buttons->addWidget(yes);
	buttons->addWidget(no);
	notification->layout()->addLayout(buttons);

	if (!elevate)
		elevate = os::runElevated;
	const QPointer<NotifyWidget> guarded(notification);
	const QPointer<QCheckBox> box(dontAsk);
	QObject::connect(yes, &QPushButton::clicked, notification,
		[settings, box, guarded, folders, elevate] { accept(settings, box, guarded, folders, elevate); },
		Qt::DirectConnection);
	QObject::connect(no, &QPushButton::clicked, notification, [settings, box, guarded] { dismiss(settings, box, guarded); });
	notification->raise();
	notification->show();
	return notification;
}

void WindowsDefenderDisabler::accept(UserProjectSettings *settings, QCheckBox *dontAsk, NotifyWidget *notification,
	const QStringList &folders, const Elevate &elevate)
{
	QString error;
	const QString arguments = exclusion_arguments(folders, &error);
	if (arguments.isEmpty())
		Orvanta::Log::warning("Defender exclusion not started: %s\n", qPrintable(error));
	else if (elevate)
		elevate(QStringLiteral("powershell"), arguments);
	dismiss(settings, dontAsk, notification);
}

void WindowsDefenderDisabler::dismiss(UserProjectSettings *settings, QCheckBox *dontAsk, NotifyWidget *notification)
{
	store_flag(settings, dontAsk);
	if (notification)
		notification->deleteLater();
}

QString WindowsDefenderDisabler::exclusion_arguments(const QStringList &folders, QString *error)
{
	if (folders.isEmpty())
	{
		if (error)
			*error = QStringLiteral("no folder to exclude");
		return QString();
	}
	QStringList literals;
	for (const QString &folder : folders)
	{
		QString literal = QStringLiteral("'");
		for (const QChar c : folder)
		{
			// Windows splits the command line before PowerShell reads it and would take a double
			// quote; a control character has no place in a folder's name.
			if (is_control(c) || c == QLatin1Char('"'))
			{
				if (error)
					*error = QStringLiteral("the path \"%1\" holds a control character or a double quote")
								 .arg(printable(folder));
				return QString();
			}
			if (is_powershell_single_quote(c))
				literal += c;
			literal += c;
		}
		literals.append(literal + QLatin1Char('\''));
	}
	return QStringLiteral("-NonInteractive -Command Add-MpPreference -ExclusionPath ") + literals.join(QLatin1Char(','));
}

QString WindowsDefenderDisabler::normalized_folder(const QString &path)
{
	QString folder = QDir::toNativeSeparators(path);
	if (folder.size() > 1 && (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QDir::separator())))
		folder.chop(1);
	return folder;
}

} // namespace OrvantaEditor
