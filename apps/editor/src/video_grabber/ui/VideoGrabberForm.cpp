#include "video_grabber/ui/VideoGrabberForm.h"

#include "ui_VideoGrabberForm.h"
#include "video_grabber/ui/VideoGrabberProgress.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/DoubleValidator.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/widgets/BuildOnShow.h>
#include <zedaraveri/widgets/Factory.h>

#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>
#include <Orvanta/WindowManager.h>

#include <QIntValidator>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimerEvent>
#include <QToolButton>

namespace
{

const int STATUS_DURATION_MS = 2000;

// The fields are read back with QString::toInt, which knows neither a locale's digits nor group
// separators: a "1,920" accepted here would read as 0.
QIntValidator *makeIntegerValidator(int bottom, int top, QObject *parent)
{
	auto *validator = new QIntValidator(bottom, top, parent);
	QLocale c = QLocale::c();
	c.setNumberOptions(QLocale::RejectGroupSeparator);
	validator->setLocale(c);
	return validator;
}

// Leaves a field that already shows the text alone, so that the echo of the user's own edit does
// not move the cursor.
void showText(QLineEdit *field, const QString &text)
{
	if (field->text() != text)
		field->setText(text);
}

} // namespace

VideoGrabberForm::VideoGrabberForm(VideoGrabberState *state, as::AssetManager *assetManager,
	ViewportManager *viewportManager, QWidget *parent)
	: QWidget(parent)
	, state_(state)
	, asset_manager_(assetManager)
	, viewport_manager_(viewportManager)
	, ui_(new Ui::VideoGrabberForm)
{
	setObjectName(QStringLiteral("VideoGrabberForm"));
	setWindowTitle(tr("Video Grabber"));
	setFocusPolicy(Qt::ClickFocus);
	setWindowFlags(windowFlags() | Qt::Tool);
	hide();
	lazy_ = new widgets::BuildOnShow(this, [this] { ui_->setupUi(this); });
	Orvanta::Trace::record("created VideoGrabberForm");
}

VideoGrabberForm::~VideoGrabberForm()
{
	status_timer_.stop();
	delete ui_;
	Orvanta::Trace::record("destroyed VideoGrabberForm");
}

void VideoGrabberForm::init()
{
	lazy_->whenBuilt([this] { wire(); });
	Orvanta::Trace::record("init VideoGrabberForm");
}

void VideoGrabberForm::wire()
{
	ui_->grab_layout->addWidget(
		widgets::factory::createHelpButton(QStringLiteral("editor2/tools/video_grabber/"), this));

	ui_->fps_le->setValidator(new core::DoubleValidator(0.1, 1000.0, 2, this));
	ui_->warmup_le->setValidator(makeIntegerValidator(0, 10000, this));
	ui_->width_le->setValidator(makeIntegerValidator(0, 100000, this));
	ui_->height_le->setValidator(makeIntegerValidator(0, 100000, this));

	// Connected before filling: each field then writes its value back, which the state ignores as
	// unchanged.
	connectStateToWidgets();
	connectWidgetsToState();
	fillFromState();

	connect(ui_->update_cameras_tb, &QToolButton::clicked, this, &VideoGrabberForm::updateAvailableCameras);
	connect(ui_->camera_cb, &QComboBox::currentTextChanged, state_, &VideoGrabberState::setCameraName);
	updateAvailableCameras();
}

void VideoGrabberForm::connectStateToWidgets()
{
	connect(state_, &VideoGrabberState::modeChanged, this, &VideoGrabberForm::onChangeMode);
	connect(state_, &VideoGrabberState::fpsChanged, this, &VideoGrabberForm::onChangeFps);
	connect(state_, &VideoGrabberState::trackGUIDChanged, this, &VideoGrabberForm::onChangeTrack);
	connect(state_, &VideoGrabberState::warmupFramesChanged, this, &VideoGrabberForm::onChangeWarmup);
	connect(state_, &VideoGrabberState::widthChanged, this, &VideoGrabberForm::onChangeWidth);
	connect(state_, &VideoGrabberState::heightChanged, this, &VideoGrabberForm::onChangeHeight);
	connect(state_, &VideoGrabberState::antialiasingChanged, this, &VideoGrabberForm::onChangeAntialiasing);
	connect(state_, &VideoGrabberState::savePathChanged, this, &VideoGrabberForm::onChangeSavePath);
	connect(state_, &VideoGrabberState::formatChanged, this, &VideoGrabberForm::onChangeFormat);
	connect(state_, &VideoGrabberState::hdrColorChanged, this, &VideoGrabberForm::onChangeHdrColor);
	connect(state_, &VideoGrabberState::alphaMaskChanged, this, &VideoGrabberForm::onChangeAlphaMask);
	connect(state_, &VideoGrabberState::stateChanged, this, &VideoGrabberForm::onChangeState);
	// A grab can be requested only with a world loaded.
	connect(state_, &VideoGrabberState::enabledChanged, ui_->grab_b, &QWidget::setEnabled);
}

void VideoGrabberForm::connectWidgetsToState()
{
	connect(ui_->single_shot_rb, &QRadioButton::toggled, this, &VideoGrabberForm::onModeChanged);
	connect(ui_->sequence_rb, &QRadioButton::toggled, this, &VideoGrabberForm::onModeChanged);

	connect(ui_->fps_le, &QLineEdit::editingFinished, this,
		[this] { state_->setFps(ui_->fps_le->text().toFloat()); });
	// An empty or partial text reads as 0, which the state raises to its least value.
	connect(ui_->warmup_le, &QLineEdit::textChanged, this,
		[this](const QString &text) { state_->setWarmupFrames(text.toInt()); });
	connect(ui_->width_le, &QLineEdit::textChanged, this, [this](const QString &text) { state_->setWidth(text.toInt()); });
	connect(ui_->height_le, &QLineEdit::textChanged, this,
		[this](const QString &text) { state_->setHeight(text.toInt()); });

	connect(ui_->aa_cb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
		&VideoGrabberForm::onAntialiasingChanged);
	connect(ui_->format_cb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
		&VideoGrabberForm::onFormatChanged);
	connect(ui_->alpha_mask_chb, &QCheckBox::stateChanged, this, &VideoGrabberForm::onAlphaMaskChanged);
	connect(ui_->save_path_le, &QLineEdit::textChanged, this, &VideoGrabberForm::onSavePathEdited);

	connect(ui_->grab_b, &QPushButton::clicked, this, &VideoGrabberForm::onGrabPressed);
}

void VideoGrabberForm::fillFromState()
{
	onChangeMode(state_->getMode());
	onChangeFps(state_->getFps());
	onChangeTrack(state_->getTrackGUID());
	onChangeWarmup(state_->getWarmupFrames());
	onChangeWidth(state_->getWidth());
	onChangeHeight(state_->getHeight());
	onChangeAntialiasing(state_->getAntialiasing());
	onChangeSavePath(state_->getSavePath());
	onChangeFormat(state_->getFormat());
	onChangeHdrColor(state_->isHdrColor());
	onChangeAlphaMask(state_->isAlphaMask());
	// The state reports only changes, and a world may have been loaded before the window was made.
	ui_->grab_b->setEnabled(state_->isEnabled());
}

void VideoGrabberForm::onChangeMode(VideoGrabberState::Mode mode)
{
	(mode == VideoGrabberState::MODE_SEQUENCE ? ui_->sequence_rb : ui_->single_shot_rb)->setChecked(true);
}

void VideoGrabberForm::onChangeFps(float fps)
{
	showText(ui_->fps_le, QString::number(double(fps), 'f', 2));
}

void VideoGrabberForm::onChangeTrack(Orvanta::OGUID guid)
{
	// A GUID without a runtime record (none chosen, or the file gone) shows as no track.
	QString path;
	if (asset_manager_ && !guid.isEmpty())
		path = asset_manager_->runtime(guid).path();
	showText(ui_->track_le, path);
}

void VideoGrabberForm::onChangeWarmup(int frames)
{
	showText(ui_->warmup_le, QString::number(frames));
}

void VideoGrabberForm::onChangeWidth(int width)
{
	showText(ui_->width_le, QString::number(width));
}

void VideoGrabberForm::onChangeHeight(int height)
{
	showText(ui_->height_le, QString::number(height));
}

void VideoGrabberForm::onChangeAntialiasing(VideoGrabberState::AA aa)
{
	ui_->aa_cb->setCurrentIndex(aa);
}

void VideoGrabberForm::onChangeSavePath(QString path)
{
	showText(ui_->save_path_le, path.isEmpty() ? fs::getDataPath() : path);
}

void VideoGrabberForm::onChangeFormat(VideoGrabberState::Format format)
{
	ui_->format_cb->setCurrentIndex(format);
}

void VideoGrabberForm::onChangeHdrColor(bool hdr)
{
	ui_->bit_per_channel_l->setText(hdr ? tr("16 bit per channel") : tr("8 bit per channel"));
}

void VideoGrabberForm::onChangeAlphaMask(bool on)
{
	ui_->alpha_mask_chb->setChecked(on);
}

void VideoGrabberForm::onChangeState(VideoGrabberState::State state)
{
	switch (state)
	{
	case VideoGrabberState::STATE_GRABBING:
		if (state_->isResolutionTooHigh())
		{
			if (!confirmResolution())
			{
				state_->setState(VideoGrabberState::STATE_IDLE);
				return;
			}
			// The question runs an event loop, in which the controller may have stopped the grab; a
			// progress dialog made now would be left open over nothing.
			if (state_->getState() != VideoGrabberState::STATE_GRABBING)
				return;
		}
		if (!progress_ && state_->getMode() == VideoGrabberState::MODE_SEQUENCE)
			progress_ = new VideoGrabberProgress(state_, this);
		break;
	case VideoGrabberState::STATE_IDLE:
		if (progress_)
		{
			// Hidden now: the application stays blocked by a modal window until it is deleted.
			progress_->hide();
			progress_->deleteLater();
			progress_ = nullptr;
		}
		break;
	case VideoGrabberState::STATE_SAVED:
		showSaved();
		break;
	case VideoGrabberState::STATE_FAILED:
	{
		Dialogs::Message message;
		message.parent = this;
		message.icon = QMessageBox::Critical;
		message.title = tr("Error");
		message.text = tr("Cannot save file: %1").arg(state_->getImagePath());
		// The controller stops the grab right after; the box stays for the user to read.
		message.modal = false;
		Dialogs::functions().message(message);
		break;
	}
	case VideoGrabberState::STATE_REQUESTED:
		break;
	}
}

bool VideoGrabberForm::confirmResolution()
{
	Dialogs::Message message;
	message.parent = this;
	message.icon = QMessageBox::Warning;
	message.title = tr("Warning");
	message.text = tr("Resolution settings are very high and driver can crash during capturing.");
	message.informativeText = tr("Proceed anyway?");
	message.buttons = QMessageBox::Yes | QMessageBox::No;
	message.defaultButton = QMessageBox::Yes;
	return Dialogs::functions().message(message) == QMessageBox::Yes;
}

void VideoGrabberForm::showSaved()
{
	const QString message = state_->getMode() == VideoGrabberState::MODE_SEQUENCE
		? tr("Sequence saved")
		: tr("File saved: %1").arg(state_->getImagePath());
	ui_->status_label->setText(message);
	Orvanta::Log::message("%s\n", message.toUtf8().constData());
	// A second message within the time replaces the first and gets the full time of its own.
	status_timer_.start(STATUS_DURATION_MS, this);
}

void VideoGrabberForm::timerEvent(QTimerEvent *event)
{
	if (event->timerId() != status_timer_.timerId())
	{
		QWidget::timerEvent(event);
		return;
	}
	status_timer_.stop();
	ui_->status_label->clear();
}

void VideoGrabberForm::onGrabPressed()
{
	state_->setState(VideoGrabberState::STATE_REQUESTED);
}

void VideoGrabberForm::onAntialiasingChanged(int index)
{
	state_->setAntialiasing(VideoGrabberState::AA(index));
}

void VideoGrabberForm::onFormatChanged(int index)
{
	// jpg has no alpha channel; the state clears the mask itself.
	ui_->alpha_mask_chb->setEnabled(index != VideoGrabberState::FORMAT_JPG);
	state_->setFormat(VideoGrabberState::Format(index));
}

void VideoGrabberForm::onAlphaMaskChanged(int checkState)
{
	state_->setAlphaMask(checkState != Qt::Unchecked);
}

void VideoGrabberForm::onModeChanged()
{
	const bool sequence = ui_->sequence_rb->isChecked();
	ui_->fps_le->setEnabled(sequence);
	ui_->track_b->setEnabled(sequence);
	ui_->track_le->setEnabled(sequence);
	ui_->warmup_le->setEnabled(sequence);
	state_->setMode(sequence ? VideoGrabberState::MODE_SEQUENCE : VideoGrabberState::MODE_SINGLE);
}

void VideoGrabberForm::onSavePathEdited(const QString &text)
{
	QString path = text;
	const QString data = fs::getDataPath();
	// Before start-up the data path is empty, and every text would start with it.
	if (!data.isEmpty() && path.startsWith(data))
	{
		const QString absolute = fs::virtualPathAsAbsolute(path);
		if (!absolute.isEmpty())
			path = absolute;
	}
	state_->setSavePath(path);
}

void VideoGrabberForm::on_track_b_clicked()
{
	const QPointer<VideoGrabberState> state = state_;
	Dialogs::browseAssetTrack(
		[state](const Orvanta::OGUID &track) {
			if (state)
				state->setTrackGUID(track);
		},
		Orvanta::OGUID(), Dialogs::DIALOG_MODE_DEFAULT);
}

void VideoGrabberForm::on_save_path_b_clicked()
{
	const QString shown = ui_->save_path_le->text();
	const QString chosen =
		Dialogs::existingDirectory(this, tr("Save path"), shown.isEmpty() ? fs::getDataPath() : shown);
	if (!chosen.isEmpty() && chosen != shown)
		ui_->save_path_le->setText(chosen);
}

void VideoGrabberForm::on_resolution_reset_b_clicked()
{
	ViewportWindowScene *scene = viewport_manager_ ? viewport_manager_->getLastHoveredViewport() : nullptr;
	if (!scene && viewport_manager_)
	{
		const QVector<ViewportWindowScene *> visible = viewport_manager_->getScenes(true);
		if (!visible.isEmpty())
			scene = visible.front();
	}
	int width = 0;
	int height = 0;
	if (scene)
	{
		width = scene->getSceneWidth();
		height = scene->getSceneHeight();
	}
	else if (const Orvanta::EngineWindow *window = Orvanta::WindowManager::getMainWindow())
		window->getRenderSize(width, height);
	// Without a scene viewport or the engine's window the fields stay as they are.
	if (width <= 0 || height <= 0)
		return;
	ui_->width_le->setText(QString::number(width));
	ui_->height_le->setText(QString::number(height));
}

void VideoGrabberForm::updateAvailableCameras()
{
	const QSignalBlocker blocker(ui_->camera_cb);
	QString kept = ui_->camera_cb->currentText();
	if (kept.isEmpty())
		kept = state_->getCameraName();
	ui_->camera_cb->clear();
	bool keptExists = false;
	for (const QString &name : state_->availableCameras())
	{
		if (name == kept)
			keptExists = true;
		else
			ui_->camera_cb->addItem(name);
	}
	if (keptExists)
		ui_->camera_cb->insertItem(0, kept);
	ui_->camera_cb->setCurrentIndex(0);
	state_->setCameraName(ui_->camera_cb->currentText());
}
