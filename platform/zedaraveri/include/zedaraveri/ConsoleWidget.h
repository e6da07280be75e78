#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class EditorSettings;
class CommandHistory;
class LogLineQueue;

// The engine console: shows the engine log and runs console commands typed into its input line.
// Log lines may come from any thread; they wait in a queue until update() moves them into the view
// on the GUI thread, once per frame. The view keeps the last maxLines lines.
class ConsoleWidget : public QWidget
{
	Q_OBJECT

public:
	explicit ConsoleWidget(QWidget *parent);
	~ConsoleWidget() override;

	static constexpr int maxLines = 5000;
	static constexpr int maxHistory = 100;

	// Moves the queued log lines into the view. (QWidget's repaint overloads stay reachable.)
	void update();
	using QWidget::update;
	// Moves the queued lines in and shows the last one.
	void scrollToBottom();
	// Stores the command history in the settings (restored by restoreHistory).
	void shutdown(EditorSettings *settings);
	void restoreHistory(EditorSettings *settings);

	// The lines shown, oldest first.
	QStringList lines() const;
	QStringList history() const;

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	void runInput();
	void appendLines(const QStringList &lines);

	std::unique_ptr<LogLineQueue> queue_;
	std::unique_ptr<CommandHistory> history_;
	QPlainTextEdit *view_ = nullptr;
	QLineEdit *input_ = nullptr;
	int listenerId_ = 0;
	bool viewEmpty_ = true;
};
