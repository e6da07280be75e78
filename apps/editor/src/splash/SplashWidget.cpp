#include "SplashWidget.h"

#include "application/StartupPictures.h"
#include "SplashWidgetLayout.h"

#include <zedaraveri/ElidedLabel.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace OrvantaEditor
{

SplashWidget *splash_screen = nullptr;

} // namespace OrvantaEditor

namespace
{

constexpr int exposure_wait_ms = 1000;
constexpr int exposure_poll_ms = 10;

QFont label_font(const QString &family, int point_size)
{
	QFont font(family);
	font.setPointSize(point_size);
	return font;
}

} // namespace

SplashWidget::SplashWidget(QWidget *parent, Qt::WindowFlags flags)
	: QWidget(parent, flags | Qt::Window | Qt::FramelessWindowHint)
	, background_(QPixmap::fromImage(OrvantaEditor::splash_picture().take()))
{
	// The application's icon when it has one: a QIcon made from the file decodes it again.
	const QIcon application_icon = QGuiApplication::windowIcon();
	setWindowIcon(application_icon.isNull() ? QIcon(QStringLiteral(":/images/editor_icon.png")) : application_icon);

	QPalette pal = palette();
	pal.setColor(QPalette::Window, Qt::black);
	setPalette(pal);
	// An opaque picture covers the whole window: filling 2 MB of black under it first, at every
	// phase's repaint, would be wasted. Without one the black fill stays.
	setAttribute(Qt::WA_OpaquePaintEvent, !background_.isNull() && !background_.hasAlphaChannel());

	version_label_ = new QLabel(this);
	version_label_->setAlignment(Qt::AlignRight);
	version_label_->setStyleSheet(QStringLiteral("color: #F2F4F5"));
	version_label_->setFont(label_font(QStringLiteral("Roboto"), 16));

	title_label_ = new QLabel(this);
	title_label_->setAlignment(Qt::AlignLeft);
	title_label_->setStyleSheet(QStringLiteral("color: #7CAD53"));
	title_label_->setFont(label_font(QStringLiteral("Roboto"), 16));

	details_label_ = new ElidedLabel(this);
	details_label_->setElideMode(Qt::ElideLeft);
	details_label_->setAlignment(Qt::AlignLeft);
	details_label_->setStyleSheet(QStringLiteral("color: #7CAD53"));
	details_label_->setFont(label_font(QStringLiteral("Roboto"), 12));

	notice_label_ = new QLabel(this);
	notice_label_->setAlignment(Qt::AlignLeft);
	notice_label_->setStyleSheet(QStringLiteral("color: #FFFFFF"));
	QFont notice_font = label_font(QStringLiteral("Roboto Light"), 11);
	notice_font.setStyleStrategy(QFont::PreferAntialias);
	notice_label_->setFont(notice_font);

	// The layout installs itself on the splash, which owns it.
	new SplashWidgetLayout(this, version_label_, title_label_, details_label_, notice_label_);

	resize(size_for_background(background_));
	QRect frame(QPoint(), size());
	if (const QScreen *screen = QGuiApplication::primaryScreen())
		frame.moveCenter(screen->geometry().center());
	move(frame.topLeft());
}

QSize SplashWidget::size_for_background(const QPixmap &background)
{
	// A missing picture would give a 0x0 window that is never exposed.
	if (background.isNull())
		return SplashWidgetLayout::splash_size();
	const qreal ratio = background.devicePixelRatio() > 0 ? background.devicePixelRatio() : 1.0;
	return QSize(qRound(background.width() / ratio), qRound(background.height() / ratio));
}

void SplashWidget::setTitle(const QString &text)
{
	title_label_->setText(text);
	relayout();
}

void SplashWidget::setDetails(const QString &text)
{
	details_label_->setText(text);
	relayout();
}

void SplashWidget::setVersion(const QString &text)
{
	version_label_->setText(text);
	relayout();
}

void SplashWidget::setNotice(const QString &text)
{
	notice_label_->setText(text);
	relayout();
}

void SplashWidget::paint_texts()
{
	// A label that moved or changed its text has marked its old place already; the repaint paints
	// every marked place along with this region.
	const QWidget *const labels[] = {version_label_, title_label_, details_label_, notice_label_};
	QRegion texts;
	for (const QWidget *label : labels)
		texts += label->geometry();
	repaint(texts);
}

void SplashWidget::relayout()
{
	if (QLayout *l = layout())
		l->activate();
}

bool SplashWidget::show_and_wait_for_paint(int timeout_ms)
{
	QEventLoop loop;
	connect(this, &SplashWidget::exposed, &loop, &QEventLoop::quit, Qt::QueuedConnection);
	show();
	if (exposed_sent_)
		return true;
	// Without a display that paints (or with a window that is never exposed) the first paint may
	// never come; start-up goes on after the timeout.
	QTimer timeout;
	timeout.setSingleShot(true);
	timeout.setTimerType(Qt::PreciseTimer);
	connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
	timeout.start(qMax(0, timeout_ms));
	loop.exec();
	return exposed_sent_;
}

void SplashWidget::wait_for_exposure(QWidget *mainWindow)
{
	// Deferred deletes run inside the loop, so neither window is trusted to outlive it.
	QPointer<SplashWidget> self(this);
	if (mainWindow)
	{
		if (!mainWindow->internalWinId())
			mainWindow->createWinId();
		QPointer<QWindow> window = mainWindow->windowHandle();
		QElapsedTimer timer;
		timer.start();
		while (window && !window->isExposed())
		{
			const qint64 remaining = exposure_wait_ms - timer.elapsed();
			if (remaining < 1)
				break;
			QCoreApplication::processEvents(QEventLoop::AllEvents, int(remaining));
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
			// The exposure usually comes in the events just processed: a pause then would only delay
			// the start.
			if (window && !window->isExposed())
				QThread::msleep(exposure_poll_ms);
		}
	}
	if (self)
		close();
}

bool SplashWidget::event(QEvent *e)
{
	if (e->type() == QEvent::Paint)
	{
		if (!exposed_sent_)
		{
			exposed_sent_ = true;
			emit exposed();
		}
		if (!background_.isNull())
		{
			QPainter painter(this);
			painter.drawPixmap(0, 0, background_);
		}
	}
	return QWidget::event(e);
}

void SplashWidget::closeEvent(QCloseEvent *e)
{
	// Only the window system's close (the user) is refused; the editor itself closes the splash.
	if (e->spontaneous())
		e->ignore();
	else
		QWidget::closeEvent(e);
}

void SplashWidget::keyPressEvent(QKeyEvent *e)
{
	e->ignore();
}
