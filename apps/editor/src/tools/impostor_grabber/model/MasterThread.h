#pragma once

#include "CameraView.h"
#include "GrabTask.h"
#include "GrabThreadBase.h"
#include "GrabThreadFactory.h"

#include <zedaraveri/FrameThread.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/Image.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

#include <QFuture>
#include <QPointer>
#include <QString>

#include <functional>

namespace Impostors
{

// Runs the outputs of one impostor job in turn: pumps each output's grab thread until its atlas is
// done, saves the atlas off the GUI thread in the format its file asks for, and imports or
// reimports the file as a texture (the file work on the asset manager's worker), recording the runtime's GUID under the kind. The game logic is
// off while it runs. An output that fails (no atlas, a failed save) is logged and left out.
class MasterThread : public FrameThread
{
	Q_OBJECT

public:
	using GrabThreadFactory = std::function<GrabThreadBase *(int kind, const MasterParams &params)>;

	enum State
	{
		STATE_CREATED = 0,
		STATE_CREATE_CHILD = 2,
		STATE_PUMP_CHILD = 3,
		STATE_WAIT_SAVE = 4,
		STATE_IMPORT = 5,
		STATE_WAIT_IMPORT = 6,
		STATE_DONE = 7,
	};

	// factory makes the grab thread of each kind (the engine's grabs unless replaced).
	explicit MasterThread(const MasterParams &params, QObject *parent = nullptr,
		GrabThreadFactory factory = &create_grab_thread);
	~MasterThread() override;

	// The absolute path of an output; an empty path is ignored, a second one for a kind replaces it.
	void set_texture_path(int kind, const QString &path);
	const Orvanta::HashMap<unsigned int, QString> &get_texture_paths() const { return requested_paths_; }
	// Kind -> runtime GUID of each output saved and imported; read once finished() has come.
	const Orvanta::HashMap<unsigned int, Orvanta::OGUID> &get_result_guids() const { return result_guids_; }
	State get_state() const { return state_; }

	void update() override;
	// Waits for a save in flight, aborts the grab and gives the game logic back; nothing once the
	// job has ended.
	void abort() override;

	// The engine image format an output is saved in: RGB8 for a jpg whatever the kind, else by kind;
	// -1 keeps the atlas's own.
	static int image_format_for(int kind, const QString &path);
	// The texture import format (as::TextureImportParams::ImageFormat) of a saved image format,
	// by what the channels hold; FORMAT_AUTO for a format it has no code for.
	static int import_format_for(int image_format);

private:
	void start_tasks();
	void create_child();
	void on_child_progress(float value);
	void on_child_finished();
	void import_current();
	void on_imported(int task_index, const Orvanta::OGUID &guid);
	void next_task();
	void release_child(bool abort_it, bool now);
	void restore_game();
	void report_progress(float value);

	MasterParams params_;
	GrabThreadFactory factory_;
	Orvanta::HashMap<unsigned int, QString> requested_paths_;
	Orvanta::HashMap<unsigned int, Orvanta::OGUID> result_guids_;
	Orvanta::Vector<GrabTask> tasks_;
	bool saved_enabled_ = true;
	// The game's flag is given back only when this thread took it.
	bool game_taken_ = false;
	State state_ = STATE_CREATED;
	int task_index_ = 0;
	QPointer<GrabThreadBase> child_;
	// The import format of the file being saved.
	int import_format_ = 0;
	// Holds the atlas until the save ends; no result when there was nothing to save.
	QFuture<bool> save_future_;
	float last_progress_ = 0.0f;
};

} // namespace Impostors
