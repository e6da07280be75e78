#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

class NotifyWidget;
class QCheckBox;
class QWidget;
class UserProjectSettings;

namespace OrvantaEditor
{

// A start-up advisor: reads from the engine's console output how long the file system took to
// start and, when that was more than 30 seconds, offers to exclude the folders the editor reads
// from Microsoft Defender's scans. The project's "ask" flag (editor section of the user project
// settings) silences it. Linux has no such scanner: there the offer is one warning in the log.
class WindowsDefenderDisabler
{
	Q_DECLARE_TR_FUNCTIONS(WindowsDefenderDisabler)

public:
	// Shows the offer for the (normalised) folders; seconds is the measured time.
	using Offer = std::function<void(QWidget *parent, UserProjectSettings *settings, const QStringList &folders,
		double seconds)>;
	// Starts a program elevated with one command-line text; true when it started.
	using Elevate = std::function<bool(const QString &program, const QString &arguments)>;

	static constexpr double threshold_seconds = 30.0;

	explicit WindowsDefenderDisabler(UserProjectSettings *settings);
	~WindowsDefenderDisabler();
	WindowsDefenderDisabler(const WindowsDefenderDisabler &) = delete;
	WindowsDefenderDisabler &operator=(const WindowsDefenderDisabler &) = delete;

	// Takes the settings and, while their flag asks, listens to the console output.
	void subscribe(UserProjectSettings *settings);
	void unsubscribe();
	bool is_subscribed() const { return subscription_ != 0; }

	// Reads the time from the first "Filesystem initialization (Time: ..." line; other lines pass.
	void onLogLine(const char *text, int level);
	// Seconds; 0.0 until a line gave a time.
	double startup_time() const { return startup_time_; }

	// Once start-up is over: offers the exclusion of the folders when the time was too long and the
	// flag asks. Ends the subscription in any case.
	void check(QWidget *parent, QStringList folders);

	// How the offer is shown: platform_offer() unless replaced.
	void set_offer(Offer offer) { offer_ = std::move(offer); }
	// The notification on Windows, the warning in the log elsewhere.
	static Offer platform_offer();

	// The notification with its "Don't ask again" box and the Yes and No buttons. The buttons hold
	// their own copies of what they need: the notification outlives the advisor.
	static NotifyWidget *showNotification(QWidget *parent, UserProjectSettings *settings, const QStringList &folders,
		Elevate elevate = {});
	// Yes: starts the exclusion elevated, stores the flag, closes the notification.
	static void accept(UserProjectSettings *settings, QCheckBox *dontAsk, NotifyWidget *notification,
		const QStringList &folders, const Elevate &elevate);
	// No: stores the flag, closes the notification.
	static void dismiss(UserProjectSettings *settings, QCheckBox *dontAsk, NotifyWidget *notification);
	static void logWarning(const QStringList &folders, double seconds);

	// PowerShell's arguments excluding the folders, each a single-quoted literal with its quotes
	// doubled; empty, with the reason, when a path holds a control character or a double quote.
	static QString exclusion_arguments(const QStringList &folders, QString *error = nullptr);
	// The system's separators, without one trailing separator.
	static QString normalized_folder(const QString &path);

	static bool offer_enabled(UserProjectSettings *settings);

private:
	double startup_time_ = 0.0;
	int subscription_ = 0;
	bool line_seen_ = false;
	UserProjectSettings *settings_ = nullptr;
	Offer offer_;
};

} // namespace OrvantaEditor
