#include "video_grabber/VideoGrabberState.h"
#include "video_grabber/ui/VideoGrabberForm.h"
#include "video_grabber/ui/VideoGrabberProgress.h"

#include "FakeViewportSettings.h"
#include "LogLines.h"
#include "TestProject.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <Orvanta/FileSystem.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

static void PrintTo(const QString &text, std::ostream *out)
{
	*out << '"' << text.toStdString() << '"';
}

static void PrintTo(const QStringList &list, std::ostream *out)
{
	*out << '[' << list.join(QStringLiteral("|")).toStdString() << ']';
}

namespace
{

// Runs the event loop until the condition holds; false when the time ran out first.
template <class Condition>
bool waitUntil(Condition condition, int timeoutMs)
{
	QElapsedTimer clock;
	clock.start();
	while (!condition())
	{
		if (clock.elapsed() > timeoutMs)
			return false;
		QTest::qWait(10);
	}
	return true;
}

// The window over a project with one track, initialised as the presenter does; every message box
// and chooser is answered by the test.
class VideoGrabberFormTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.write(QStringLiteral("tracks/fly.track"), R"({"duration": 1.0, "fps": 1, "tracks": []})");
		Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
		assets = project.open();
		ASSERT_TRUE(assets);
		track = assets->asset(project.path(QStringLiteral("tracks/fly.track"))).guid();
		ASSERT_FALSE(track.isEmpty());

		Dialogs::Functions answers;
		answers.message = [this](const Dialogs::Message &message) {
			messages.push_back(message);
			return int(answer);
		};
		answers.existingDirectory = [this](QWidget *, const QString &caption, const QString &dir) {
			asked.append(caption + QStringLiteral(" in ") + dir);
			return chosenFolder;
		};
		answers.browseAssetTrack = [this](const Dialogs::TrackCallback &callback, const Orvanta::OGUID &selected,
									   Dialogs::DialogMode) {
			asked.append(selected.isEmpty() ? QStringLiteral("track") : QStringLiteral("track preselected"));
			if (!chosenTrack.isEmpty())
				callback(chosenTrack);
		};
		override = std::make_unique<Dialogs::Override>(answers);

		state = std::make_unique<VideoGrabberState>(nullptr);
		// What the controller sets at start-up.
		state->setWidth(1920);
		state->setHeight(1080);
	}
	void TearDown() override
	{
		form.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		state.reset();
		override.reset();
		if (assets)
			assets->shutdown();
		assets.reset();
		Orvanta::FileSystem::setDataPath("");
	}

	void makeForm(ViewportManager *viewports = nullptr)
	{
		form = std::make_unique<VideoGrabberForm>(state.get(), assets.get(), viewports, nullptr);
		form->init();
		EXPECT_FALSE(form->isVisible()) << "made hidden";
		// Built, wired and filled on its first show; then hidden as the window manager leaves a closed tool.
		form->show();
		form->hide();
	}

	template <class T>
	T *child(const char *name) const
	{
		T *found = form->findChild<T *>(QString::fromLatin1(name));
		EXPECT_TRUE(found) << name;
		return found;
	}
	QLineEdit *field(const char *name) const { return child<QLineEdit>(name); }
	QString status() const { return child<QLabel>("status_label")->text(); }
	VideoGrabberProgress *progress() const { return form->findChild<VideoGrabberProgress *>(); }
	QStringList cameras() const
	{
		QStringList items;
		const QComboBox *combo = child<QComboBox>("camera_cb");
		for (int i = 0; i < combo->count(); ++i)
			items.append(combo->itemText(i));
		return items;
	}

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	Orvanta::OGUID track;
	std::unique_ptr<Dialogs::Override> override;
	std::vector<Dialogs::Message> messages;
	QMessageBox::StandardButton answer = QMessageBox::No;
	QStringList asked;
	QString chosenFolder;
	Orvanta::OGUID chosenTrack;
	std::unique_ptr<VideoGrabberState> state;
	std::unique_ptr<VideoGrabberForm> form;
};

TEST_F(VideoGrabberFormTest, IsBuiltWithItsNamesTextsAndTips)
{
	makeForm();
	EXPECT_EQ(form->objectName(), QStringLiteral("VideoGrabberForm"));
	EXPECT_EQ(form->windowTitle(), QStringLiteral("Video Grabber"));
	EXPECT_FALSE(form->isVisible());
	EXPECT_TRUE(form->windowFlags() & Qt::Tool);
	EXPECT_FALSE(child<QPushButton>("grab_b")->isEnabled()) << "no world is loaded";
	EXPECT_TRUE(child<QToolButton>("help_button"));
	EXPECT_TRUE(field("track_le")->isReadOnly());
	EXPECT_TRUE(field("save_path_le")->isReadOnly());

	const struct
	{
		const char *name;
		const char *tip;
	} tips[] = {
		{"single_shot_rb", "<p>Take a single screenshot.</p>"},
		{"sequence_rb",
			"<p>Take a sequence of screenshots with the specified FPS according to the loaded "
			"<b><em>*.track</em></b> file.</p>"},
		{"fps_le", "<p>Frame rate of the track animation to grab.</p>"},
		{"track_le", "<p>Path to a <b><em>*.track</em></b> file.</p>"},
		{"camera_cb", "<p>Camera, the viewport of which should be captured.</p>"},
		{"update_cameras_tb", "<p>Update the list of available cameras.</p>"},
		{"warmup_le",
			"<p>Warm up of the video grabber: the number of frames to skip before capturing the viewport.</p>"},
		{"width_le", "Output width."},
		{"height_le", "Output height."},
		{"resolution_reset_b", "<p>Reset to the current viewport resolution.</p>"},
		{"aa_cb",
			"<p>Anti-aliasing mode for the output image.</p>\n<p>The image is captured with the output resolution "
			"multiplied by the specified value (by 2 or 4) and then it is resized to the initial output "
			"resolution.</p>"},
		{"save_path_le", "Destination folder."},
		{"alpha_mask_chb", "<p>Toggles capturing of the transparent background of the scene on and off.</p>"},
	};
	for (const auto &tip : tips)
	{
		const QWidget *widget = child<QWidget>(tip.name);
		ASSERT_TRUE(widget);
		EXPECT_EQ(widget->toolTip(), QString::fromLatin1(tip.tip)) << tip.name;
	}

	const QComboBox *formats = child<QComboBox>("format_cb");
	QStringList items;
	for (int i = 0; i < formats->count(); ++i)
		items.append(formats->itemText(i));
	EXPECT_EQ(items, (QStringList{"tga", "png", "jpg", "psd", "exr", "dds 8bit", "dds 10bit", "dds 16bit"}));
	EXPECT_EQ(child<QComboBox>("aa_cb")->count(), 3);
}

TEST_F(VideoGrabberFormTest, JpgDisablesAndClearsTheAlphaMaskAndOtherFormatsGiveItBackUnchecked)
{
	makeForm();
	QCheckBox *alpha = child<QCheckBox>("alpha_mask_chb");
	QComboBox *formats = child<QComboBox>("format_cb");
	const QLabel *bits = child<QLabel>("bit_per_channel_l");
	alpha->click();
	ASSERT_TRUE(state->isAlphaMask());

	const struct
	{
		int format;
		bool alphaEnabled;
		const char *bits;
	} steps[] = {
		{VideoGrabberState::FORMAT_JPG, false, "8 bit per channel"},
		{VideoGrabberState::FORMAT_PNG, true, "8 bit per channel"},
		{VideoGrabberState::FORMAT_DDS_10, true, "16 bit per channel"},
		{VideoGrabberState::FORMAT_EXR, true, "16 bit per channel"},
		{VideoGrabberState::FORMAT_DDS_8, true, "8 bit per channel"},
	};
	for (const auto &step : steps)
	{
		SCOPED_TRACE(step.format);
		formats->setCurrentIndex(step.format);
		EXPECT_EQ(state->getFormat(), step.format);
		EXPECT_EQ(alpha->isEnabled(), step.alphaEnabled);
		EXPECT_FALSE(alpha->isChecked()) << "the mask stays off once jpg cleared it";
		EXPECT_FALSE(state->isAlphaMask());
		EXPECT_EQ(bits->text(), QString::fromLatin1(step.bits));
	}
}

TEST_F(VideoGrabberFormTest, FieldsTakeOnlyNumbersAndAnEmptiedSizeBecomesOne)
{
	makeForm();
	// The frame rate and the warmup are open only for a sequence.
	state->setMode(VideoGrabberState::MODE_SEQUENCE);
	const struct
	{
		const char *name;
		const char *typed;
		const char *shown;
		std::function<int()> stored;
	} cases[] = {
		{"width_le", "12a,3.", "123", [this] { return state->getWidth(); }},
		{"height_le", "7-2x", "72", [this] { return state->getHeight(); }},
		{"warmup_le", "4b 0", "40", [this] { return state->getWarmupFrames(); }},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		QLineEdit *edit = field(c.name);
		// Typed over the selected text, as the user replaces a value.
		edit->selectAll();
		QTest::keyClicks(edit, QString::fromLatin1(c.typed));
		EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
		EXPECT_EQ(c.stored(), edit->text().toInt());
	}

	// The empty text reads as 0, which the state raises to 1; the field follows.
	QLineEdit *width = field("width_le");
	width->selectAll();
	QTest::keyClick(width, Qt::Key_Backspace);
	EXPECT_EQ(state->getWidth(), 1);
	EXPECT_EQ(width->text(), QStringLiteral("1"));

	// The frame rate is taken when editing ends, with at most two decimals.
	QLineEdit *fps = field("fps_le");
	fps->selectAll();
	QTest::keyClicks(fps, "2x4,125");
	EXPECT_EQ(fps->text(), QStringLiteral("24.12"));
	EXPECT_FLOAT_EQ(state->getFps(), 30.0f) << "nothing before editing ends";
	QTest::keyClick(fps, Qt::Key_Return);
	EXPECT_FLOAT_EQ(state->getFps(), 24.12f);
}

TEST_F(VideoGrabberFormTest, StateChangesShowInTheWidgets)
{
	makeForm();
	const QString data = fs::getDataPath();
	ASSERT_EQ(data, project.root());
	EXPECT_EQ(field("fps_le")->text(), QStringLiteral("30.00"));
	EXPECT_EQ(field("save_path_le")->text(), data) << "an empty save path shows the data folder";
	EXPECT_EQ(field("track_le")->text(), QString()) << "no track chosen";
	EXPECT_EQ(field("width_le")->text(), QStringLiteral("1920"));

	const QString folder = project.path(QStringLiteral("shots"));
	const Orvanta::OGUID unknown = Orvanta::OGUID::generate();
	const struct
	{
		const char *name;
		std::function<void()> change;
		const char *field;
		QString shown;
	} cases[] = {
		{"fps keeps two decimals", [this] { state->setFps(24.5f); }, "fps_le", "24.50"},
		{"fps raised to its least", [this] { state->setFps(0.0f); }, "fps_le", "0.10"},
		{"a known track shows its file", [this] { state->setTrackGUID(track); }, "track_le",
			project.path(QStringLiteral("tracks/fly.track"))},
		{"an unknown track shows nothing", [this, unknown] { state->setTrackGUID(unknown); }, "track_le", ""},
		{"warmup", [this] { state->setWarmupFrames(12); }, "warmup_le", "12"},
		{"height", [this] { state->setHeight(720); }, "height_le", "720"},
		{"save path", [this, folder] { state->setSavePath(folder); }, "save_path_le", folder},
		{"emptied save path", [this] { state->setSavePath(QString()); }, "save_path_le", data},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		c.change();
		EXPECT_EQ(field(c.field)->text(), c.shown);
	}

	state->setMode(VideoGrabberState::MODE_SEQUENCE);
	EXPECT_TRUE(child<QRadioButton>("sequence_rb")->isChecked());
	for (const char *name : {"fps_le", "track_le", "warmup_le"})
		EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
	state->setMode(VideoGrabberState::MODE_SINGLE);
	EXPECT_TRUE(child<QRadioButton>("single_shot_rb")->isChecked());
	for (const char *name : {"fps_le", "track_le", "track_b", "warmup_le"})
		EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;

	state->setAntialiasing(VideoGrabberState::AA_4X);
	EXPECT_EQ(child<QComboBox>("aa_cb")->currentIndex(), 2);
	state->setEnabled(true);
	EXPECT_TRUE(child<QPushButton>("grab_b")->isEnabled());
	state->setEnabled(false);
	EXPECT_FALSE(child<QPushButton>("grab_b")->isEnabled());
}

// The window is often made after the controller has read the user's settings into the state.
TEST_F(VideoGrabberFormTest, InitFillsTheWidgetsFromTheStateWithoutChangingIt)
{
	state->setMode(VideoGrabberState::MODE_SEQUENCE);
	state->setFps(12.5f);
	state->setTrackGUID(track);
	state->setAntialiasing(VideoGrabberState::AA_2X);
	state->setFormat(VideoGrabberState::FORMAT_JPG);
	state->setEnabled(true);
	makeForm();
	EXPECT_TRUE(child<QRadioButton>("sequence_rb")->isChecked());
	EXPECT_TRUE(field("fps_le")->isEnabled());
	EXPECT_EQ(field("fps_le")->text(), QStringLiteral("12.50"));
	EXPECT_EQ(field("track_le")->text(), project.path(QStringLiteral("tracks/fly.track")));
	EXPECT_EQ(child<QComboBox>("aa_cb")->currentIndex(), 1);
	EXPECT_EQ(child<QComboBox>("format_cb")->currentIndex(), 2);
	EXPECT_FALSE(child<QCheckBox>("alpha_mask_chb")->isEnabled());
	EXPECT_TRUE(child<QPushButton>("grab_b")->isEnabled());
	EXPECT_EQ(state->getMode(), VideoGrabberState::MODE_SEQUENCE);
	EXPECT_FLOAT_EQ(state->getFps(), 12.5f);
	EXPECT_EQ(state->getTrackGUID(), track);
	EXPECT_EQ(state->getWidth(), 1920);
	EXPECT_EQ(state->getAntialiasing(), VideoGrabberState::AA_2X);
	EXPECT_EQ(state->getFormat(), VideoGrabberState::FORMAT_JPG);
}

TEST_F(VideoGrabberFormTest, UnshownFormBuildsNothingAndLeavesTheStateAlone)
{
	state->setWidth(640);
	const QString camera = state->getCameraName();
	VideoGrabberForm unshown(state.get(), assets.get(), nullptr, nullptr);
	unshown.init();
	EXPECT_TRUE(unshown.findChildren<QWidget *>().isEmpty());
	EXPECT_EQ(unshown.windowTitle(), QStringLiteral("Video Grabber"));
	EXPECT_EQ(unshown.objectName(), QStringLiteral("VideoGrabberForm"));
	state->setWidth(800);
	EXPECT_EQ(state->getWidth(), 800);
	EXPECT_EQ(state->getCameraName(), camera);
	unshown.show();
	auto *width = unshown.findChild<QLineEdit *>(QStringLiteral("width_le"));
	ASSERT_NE(width, nullptr);
	EXPECT_EQ(width->text(), QStringLiteral("800"));
	state->setWidth(1024);
	EXPECT_EQ(width->text(), QStringLiteral("1024"));
}

TEST_F(VideoGrabberFormTest, SequenceGrabIsFollowedByAProgressDialogUntilAborted)
{
	makeForm();
	state->setMode(VideoGrabberState::MODE_SINGLE);
	state->setState(VideoGrabberState::STATE_GRABBING);
	EXPECT_FALSE(progress()) << "a single shot needs no progress";
	state->setState(VideoGrabberState::STATE_IDLE);

	state->setMode(VideoGrabberState::MODE_SEQUENCE);
	state->setNumFrames(5);
	state->setState(VideoGrabberState::STATE_GRABBING);
	const QPointer<VideoGrabberProgress> dialog = progress();
	ASSERT_TRUE(dialog);
	EXPECT_TRUE(dialog->isVisible());
	EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Grabbing..."));
	EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
	EXPECT_EQ(dialog->objectName(), QStringLiteral("VideoGrabberProgress"));
	const QLabel *info = dialog->findChild<QLabel *>(QStringLiteral("info_l"));
	const QProgressBar *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progress_pb"));
	ASSERT_TRUE(info && bar);
	EXPECT_EQ(info->text(), QStringLiteral("frames"));
	EXPECT_EQ(bar->maximum(), 5);

	for (int frame : {1, 2, 5})
	{
		state->setCurrentFrame(frame);
		EXPECT_EQ(info->text(), QStringLiteral("%1 / 5 frames").arg(frame));
		EXPECT_EQ(bar->value(), frame);
	}

	dialog->findChild<QPushButton *>(QStringLiteral("abort_b"))->click();
	EXPECT_EQ(state->getState(), VideoGrabberState::STATE_IDLE);
	EXPECT_FALSE(dialog->isVisible());
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_FALSE(dialog) << "the dialog goes with the grab";

	// The next grab gets a dialog of its own.
	state->setState(VideoGrabberState::STATE_GRABBING);
	EXPECT_TRUE(progress());
}

TEST_F(VideoGrabberFormTest, TooHighResolutionIsGrabbedOnlyWhenTheUserAgrees)
{
	makeForm();
	state->setMode(VideoGrabberState::MODE_SEQUENCE);
	const struct
	{
		const char *name;
		int width;
		QMessageBox::StandardButton answer;
		bool asked;
		VideoGrabberState::State after;
	} cases[] = {
		{"declined", 3841, QMessageBox::No, true, VideoGrabberState::STATE_IDLE},
		{"agreed", 3841, QMessageBox::Yes, true, VideoGrabberState::STATE_GRABBING},
		{"within the limit", 3840, QMessageBox::No, false, VideoGrabberState::STATE_GRABBING},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		state->setState(VideoGrabberState::STATE_IDLE);
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		messages.clear();
		answer = c.answer;
		state->setWidth(c.width);
		state->setHeight(2160);
		state->setState(VideoGrabberState::STATE_GRABBING);
		EXPECT_EQ(state->getState(), c.after);
		EXPECT_EQ(progress() != nullptr, c.after == VideoGrabberState::STATE_GRABBING);
		ASSERT_EQ(messages.size(), c.asked ? 1u : 0u);
		if (!c.asked)
			continue;
		const Dialogs::Message &question = messages.front();
		EXPECT_EQ(question.icon, QMessageBox::Warning);
		EXPECT_EQ(question.title, QStringLiteral("Warning"));
		EXPECT_EQ(question.text, QStringLiteral("Resolution settings are very high and driver can crash during capturing."));
		EXPECT_EQ(question.informativeText, QStringLiteral("Proceed anyway?"));
		EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
		EXPECT_EQ(question.defaultButton, QMessageBox::Yes);
		EXPECT_TRUE(question.modal);
		EXPECT_EQ(question.parent, form.get());
	}
}

TEST_F(VideoGrabberFormTest, SavedShowsForTwoSecondsAndASecondSaveStartsTheTimeAgain)
{
	makeForm();
	const LogLines log(Orvanta::Log::LEVEL_MESSAGE);
	state->setImageName(QStringLiteral("shot_0001"));
	state->setState(VideoGrabberState::STATE_GRABBING);
	state->setState(VideoGrabberState::STATE_SAVED);
	EXPECT_EQ(status(), QStringLiteral("File saved: shot_0001"));

	// Time is what is tested: the first message is half-way through its two seconds.
	QTest::qWait(1000);
	EXPECT_EQ(status(), QStringLiteral("File saved: shot_0001"));
	state->setState(VideoGrabberState::STATE_IDLE);
	state->setMode(VideoGrabberState::MODE_SEQUENCE);
	state->setState(VideoGrabberState::STATE_SAVED);
	QElapsedTimer sinceSecond;
	sinceSecond.start();
	EXPECT_EQ(status(), QStringLiteral("Sequence saved"));

	ASSERT_TRUE(waitUntil([this] { return status().isEmpty(); }, 5000));
	// Without the restart the label would clear a second after the second message.
	EXPECT_GE(sinceSecond.elapsed(), 1500);
	EXPECT_EQ(log.lines(), (QStringList{"File saved: shot_0001\n", "Sequence saved\n"}));
}

TEST_F(VideoGrabberFormTest, FailedSaveLeavesAnErrorBoxThatDoesNotWait)
{
	makeForm();
	state->setImageName(QStringLiteral("shot_0003.png"));
	state->setState(VideoGrabberState::STATE_GRABBING);
	state->setState(VideoGrabberState::STATE_FAILED);
	ASSERT_EQ(messages.size(), 1u);
	const Dialogs::Message &box = messages.front();
	EXPECT_EQ(box.icon, QMessageBox::Critical);
	EXPECT_EQ(box.title, QStringLiteral("Error"));
	EXPECT_EQ(box.text, QStringLiteral("Cannot save file: shot_0003.png"));
	EXPECT_FALSE(box.modal);
	EXPECT_EQ(status(), QString());
}

TEST_F(VideoGrabberFormTest, CameraListKeepsTheChosenCameraFirstWhileItExists)
{
	const struct
	{
		const char *name;
		const char *stateCamera;
		const char *picked;
		QStringList items;
		const char *camera;
	} cases[] = {
		{"the editor camera", "Editor Camera", nullptr, {"Editor Camera", "Game Camera"}, "Editor Camera"},
		{"the stored camera moves first", "Game Camera", nullptr, {"Game Camera", "Editor Camera"}, "Game Camera"},
		{"a vanished player", "Gone Player", nullptr, {"Editor Camera", "Game Camera"}, "Editor Camera"},
		{"the picked camera moves first", "Editor Camera", "Game Camera", {"Game Camera", "Editor Camera"},
			"Game Camera"},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		form.reset();
		state->setCameraName(QString::fromLatin1(c.stateCamera));
		makeForm();
		if (c.picked)
		{
			QComboBox *combo = child<QComboBox>("camera_cb");
			combo->setCurrentText(QString::fromLatin1(c.picked));
			EXPECT_EQ(state->getCameraName(), QString::fromLatin1(c.picked)) << "the pick goes to the state";
			child<QToolButton>("update_cameras_tb")->click();
		}
		EXPECT_EQ(cameras(), c.items);
		EXPECT_EQ(child<QComboBox>("camera_cb")->currentIndex(), 0);
		EXPECT_EQ(state->getCameraName(), QString::fromLatin1(c.camera));
	}
}

TEST_F(VideoGrabberFormTest, ChoosersAndGrabWriteTheState)
{
	makeForm();
	state->setMode(VideoGrabberState::MODE_SEQUENCE);
	// Cancelled choosers change nothing.
	child<QPushButton>("track_b")->click();
	child<QPushButton>("save_path_b")->click();
	EXPECT_TRUE(state->getTrackGUID().isEmpty());
	EXPECT_EQ(asked, (QStringList{"track", "Save path in " + project.root()}));

	asked.clear();
	chosenTrack = track;
	chosenFolder = project.path(QStringLiteral("shots"));
	child<QPushButton>("track_b")->click();
	child<QPushButton>("save_path_b")->click();
	EXPECT_EQ(state->getTrackGUID(), track);
	EXPECT_EQ(field("track_le")->text(), project.path(QStringLiteral("tracks/fly.track")));
	EXPECT_EQ(state->getSavePath(), chosenFolder);
	EXPECT_EQ(field("save_path_le")->text(), chosenFolder);
	child<QPushButton>("save_path_b")->click();
	EXPECT_EQ(asked.last(), "Save path in " + chosenFolder) << "the chooser starts where the field points";

	// Grab only asks; the controller does the grabbing.
	state->setEnabled(true);
	QSignalSpy changes(state.get(), &VideoGrabberState::stateChanged);
	child<QPushButton>("grab_b")->click();
	EXPECT_EQ(state->getState(), VideoGrabberState::STATE_REQUESTED);
	EXPECT_EQ(changes.count(), 1);
	EXPECT_FALSE(progress());
}

// The dock beside the viewport is lower than the settings: only the settings scroll, Grab and its
// message stay below them, and the dock's own scroll area is not needed to reach them.
TEST_F(VideoGrabberFormTest, GrabAndItsMessageStayInSightInALowDock)
{
	makeForm();
	EXPECT_LE(form->minimumSizeHint().height(), 400) << "the dock would scroll the whole form";
	form->resize(300, 400);
	form->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
	auto *settings = child<QScrollArea>("scroll_area");
	ASSERT_GT(settings->widget()->height(), settings->viewport()->height()) << "the settings must not fit for this test";

	for (const char *name : {"grab_b", "status_label"})
	{
		QWidget *widget = child<QWidget>(name);
		EXPECT_FALSE(settings->isAncestorOf(widget)) << name;
		EXPECT_TRUE(form->rect().contains(QRect(widget->mapTo(form.get(), QPoint()), widget->size()))) << name;
		EXPECT_EQ(widget->visibleRegion(), QRegion(widget->rect())) << name;
	}
}

TEST_F(VideoGrabberFormTest, ResolutionResetTakesTheSizeOfTheFirstShownSceneOrLeavesTheFields)
{
	makeForm();
	child<QToolButton>("resolution_reset_b")->click();
	EXPECT_EQ(field("width_le")->text(), QStringLiteral("1920")) << "no scene viewport";
	EXPECT_EQ(field("height_le")->text(), QStringLiteral("1080"));

	QMainWindow window;
	auto *settings = new FakeViewportSettings;
	settings->layout = "0 Top\n1 Front\n";
	ViewportManager viewports(settings, &window);
	viewports.init();
	ASSERT_TRUE(viewports.getScene(QStringLiteral("Top")) && viewports.getScene(QStringLiteral("Front")));
	viewports.getScene(QStringLiteral("Top"))->resize(320, 200);
	viewports.getScene(QStringLiteral("Front"))->resize(640, 360);
	form.reset();
	makeForm(&viewports);
	child<QToolButton>("resolution_reset_b")->click();
	EXPECT_EQ(field("width_le")->text(), QStringLiteral("640"));
	EXPECT_EQ(field("height_le")->text(), QStringLiteral("360"));
	EXPECT_EQ(state->getWidth(), 640);
	EXPECT_EQ(state->getHeight(), 360);
	form.reset();
}

} // namespace
