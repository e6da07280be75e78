#include <zedaraveri/ConsoleWidget.h>

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include "CommandHistory.h"
#include "LogLineQueue.h"

#include <Orvanta/Console.h>
#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace
{
const QString historyForm = QStringLiteral("ConsoleHistory");
}

ConsoleWidget::ConsoleWidget(QWidget *parent)
	: QWidget(parent)
	, queue_(std::make_unique<LogLineQueue>(maxLines))
	, history_(std::make_unique<CommandHistory>(maxHistory))
{
	Orvanta::Trace::record("created ConsoleWidget");
	setObjectName(QStringLiteral("ConsoleWidget"));
	setWindowTitle(tr("Console"));

	view_ = new QPlainTextEdit(this);
	view_->setReadOnly(true);
	view_->setUndoRedoEnabled(false);
	view_->setMaximumBlockCount(maxLines);
	view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

	input_ = new QLineEdit(this);
	input_->setPlaceholderText(tr("Console command"));
	input_->installEventFilter(this);
	connect(input_, &QLineEdit::returnPressed, this, &ConsoleWidget::runInput);

	auto *layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->setSpacing(2);
	layout->addWidget(view_);
	layout->addWidget(input_);

	// Runs on whatever thread logs; the log waits for a running call before removeListener returns.
	LogLineQueue *queue = queue_.get();
	listenerId_ = Orvanta::Log::addListener(
		[queue](Orvanta::Log::Level, const char *text) { queue->push(QString::fromUtf8(text)); });

	if (depr::g.editorSettings)
		restoreHistory(depr::g.editorSettings);
}

ConsoleWidget::~ConsoleWidget()
{
	Orvanta::Log::removeListener(listenerId_);
	Orvanta::Trace::record("destroyed ConsoleWidget");
}

void ConsoleWidget::update()
{
	const QStringList lines = queue_->take();
	if (!lines.isEmpty())
		appendLines(lines);
}

void ConsoleWidget::scrollToBottom()
{
	update();
	QScrollBar *bar = view_->verticalScrollBar();
	bar->setValue(bar->maximum());
}

void ConsoleWidget::shutdown(EditorSettings *settings)
{
	ZV_SOFT_ASSERT(settings, return);
	settings->saveForm(historyForm, history_->entries());
}

void ConsoleWidget::restoreHistory(EditorSettings *settings)
{
	ZV_SOFT_ASSERT(settings, return);
	// A one-entry list reads back from the file as plain text; toStringList() takes both.
	history_->setEntries(settings->loadForm(historyForm).toStringList());
}

QStringList ConsoleWidget::lines() const
{
	QStringList result;
	if (viewEmpty_)
		return result;
	for (QTextBlock block = view_->document()->begin(); block.isValid(); block = block.next())
		result.append(block.text());
	return result;
}

QStringList ConsoleWidget::history() const
{
	return history_->entries();
}

bool ConsoleWidget::eventFilter(QObject *watched, QEvent *event)
{
	if (watched == input_ && event->type() == QEvent::KeyPress)
	{
		const int key = static_cast<QKeyEvent *>(event)->key();
		if (key == Qt::Key_Up)
		{
			input_->setText(history_->older(input_->text()));
			return true;
		}
		if (key == Qt::Key_Down)
		{
			input_->setText(history_->newer(input_->text()));
			return true;
		}
	}
	return QWidget::eventFilter(watched, event);
}

void ConsoleWidget::runInput()
{
	const QString command = input_->text().trimmed();
	input_->clear();
	if (command.isEmpty())
		return;
	// Lines logged before the command stay above its echo; its own output follows it.
	update();
	appendLines({QStringLiteral("> ") + command});
	history_->add(command);
	Orvanta::Console::run(command.toUtf8().constData());
	update();
}

void ConsoleWidget::appendLines(const QStringList &lines)
{
	view_->appendPlainText(lines.join(QLatin1Char('\n')));
	viewEmpty_ = false;
}
