#pragma once

#include "CameraView.h"
#include "GrabThreadBase.h"

#include <Orvanta/Camera.h>
#include <Orvanta/Image.h>
#include <Orvanta/Material.h>
#include <Orvanta/Math.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderTarget.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Vector.h>
#include <Orvanta/Viewport.h>

#include <QElapsedTimer>
#include <QFuture>
#include <QThreadPool>

#include <chrono>
#include <cstdint>
#include <functional>

namespace Impostors
{

// Renders the node from every view into one atlas, cell by cell: render the supersampled view,
// extrude its colours into the padding, halve it down to the cell size, read it back and copy it into
// the atlas on the global thread pool. The textures and the atlas are allocated on resource_pool()
// before the first cell (the updates meanwhile only look whether they are there). Subclasses fill the
// hooks; a render the hook starts (Viewport::startRenderNode) fills its rows on its own thread while
// the updates only look whether it is done, and the copy runs on the pool; the rest runs on the GUI
// thread, so an update ends once its time budget is spent and the next goes on where it stopped (a
// padding pass or a halving at least each time): the editor keeps painting meanwhile.
class GrabThreadTemplate : public GrabThreadBase
{
	Q_OBJECT

public:
	enum State
	{
		STATE_CREATE = 0,
		STATE_RENDER = 1,
		STATE_PADDING = 2,
		STATE_READ_BACK = 3,
		// The read-back was asked for; only its callback moves on, however late it comes.
		STATE_WAIT_IMAGE = 4,
		STATE_START_CELL_TASK = 5,
		STATE_WAIT_CELL_TASK = 6,
		// post_process asked for the atlas back; its callback moves on to STATE_RELEASE.
		STATE_WAIT_POST_PROCESS = 9,
		STATE_RELEASE = 10,
		STATE_DONE = 11,
		// The render the hook started fills its rows; its events and the padding follow once it is done.
		STATE_WAIT_RENDER = 12,
		// The textures and the atlas are allocated on resource_pool(); the viewport follows once they are.
		STATE_WAIT_CREATE = 13,
	};

	static constexpr int VIEW_TEXTURE_FLAGS = 0x400200;
	static constexpr int TEMPORARY_TEXTURE_FLAGS = 115200;
	static constexpr int SCRATCH_TEXTURE_FLAGS = 512;
	static constexpr int IMAGE_TEXTURE_FLAGS = 0x400000;
	// NO_BUDGET makes a whole cell in one update.
	static constexpr std::chrono::nanoseconds NO_BUDGET{-1};
	static constexpr std::chrono::nanoseconds DEFAULT_BUDGET = std::chrono::milliseconds(25);

	explicit GrabThreadTemplate(const MasterParams &params, QObject *parent = nullptr);
	~GrabThreadTemplate() override;

	void update() override;
	void abort() override;
	// Null until the atlas exists, and for good when it could not be made.
	Orvanta::Ptr<Orvanta::Image> get_image() override;

	int get_state() const { return state_; }
	int get_view_texture_format() const { return view_texture_format_; }
	int get_atlas_format() const { return atlas_format_; }
	bool is_separate_alpha() const { return separate_alpha_; }
	int get_atlas_width() const { return atlas_width_; }
	int get_atlas_height() const { return atlas_height_; }
	// How often the last cell read back was halved on its way down to the cell size.
	int get_num_halvings() const { return num_halvings_; }
	void set_update_budget(std::chrono::nanoseconds budget) { budget_ = budget; }
	// Blocks until the textures and the atlas asked for are allocated (the next update takes them
	// on); nothing when none are on their way. For a caller that steps the states one update at a time.
	void wait_for_resources();

	// Where every grab allocates its textures and atlas: a pool of its own, so the allocation neither
	// waits behind nor holds up the global pool's cell copies and saves.
	static QThreadPool &resource_pool();

protected:
	virtual void init_resources() {}
	virtual void release_resources() {}
	virtual void setup_viewport() {}
	virtual void save_render_settings() {}
	// Renders the view into view_texture_ through viewport_, at once or started for a later update
	// to finish (with the same render settings around it).
	virtual void render(const Orvanta::Ptr<Orvanta::Camera> &camera) { (void)camera; }
	virtual void restore_render_settings() {}
	// Runs once after the last cell; asking for the atlas back (request_image) holds the release until
	// the image comes.
	virtual void post_process() {}

	// The read-back; the engine's transfer unless a test delays it.
	virtual void transfer_image(const Orvanta::Render::TransferCallback &callback,
		const Orvanta::Ptr<Orvanta::Texture> &texture);
	// Reads the texture back, waits in waiting_state and, from the callback alone, hands the image on
	// and goes to next_state. A callback after an abort, a later request or the thread's end is dropped.
	void request_image(const Orvanta::Ptr<Orvanta::Texture> &texture, int waiting_state, int next_state,
		std::function<void(const Orvanta::Ptr<Orvanta::Image> &)> on_image);

	// The node, the camera and the sizes of the grab: phi columns by theta rows of cells.
	const MasterParams params_;
	// Derived from params_; a product past int reads as INT_MAX, so as too big.
	const int supersampled_cell_width_;
	const int supersampled_cell_height_;
	const int atlas_width_;
	const int atlas_height_;

	int view_texture_format_ = Orvanta::Texture::FORMAT_RGBA8;
	int atlas_format_ = Orvanta::Image::FORMAT_RGBA8;
	bool separate_alpha_ = false;

	// The cell being made.
	int column_ = 0;
	int row_ = 0;

	Orvanta::Ptr<Orvanta::Image> cell_image_;
	Orvanta::Ptr<Orvanta::Image> atlas_image_;
	Orvanta::Ptr<Orvanta::Texture> view_texture_;
	Orvanta::Ptr<Orvanta::Texture> alpha_scratch_texture_;
	Orvanta::Ptr<Orvanta::Texture> temporary_texture_;
	// Separate alpha only: the G-buffer pass fills the first, the extrude pass writes the second.
	Orvanta::Ptr<Orvanta::Texture> alpha_textures_[2];
	Orvanta::Ptr<Orvanta::RenderTarget> render_target_;
	Orvanta::Ptr<Orvanta::Viewport> viewport_;

	int state_ = STATE_CREATE;

private:
	// The grab's memory: the pool thread makes it, touching no engine state.
	struct Resources
	{
		Orvanta::Ptr<Orvanta::Texture> view_texture;
		Orvanta::Ptr<Orvanta::Texture> alpha_scratch_texture;
		Orvanta::Ptr<Orvanta::Texture> temporary_texture;
		Orvanta::Ptr<Orvanta::Texture> alpha_textures[2];
		Orvanta::Ptr<Orvanta::Image> atlas_image;
	};
	static Resources allocate_resources(int width, int height, int view_format, bool separate_alpha,
		int atlas_width, int atlas_height, int atlas_format);

	// False, with the failure logged, when the sizes cannot make textures; else the allocation is started.
	bool start_creating();
	// Takes on what the pool made and sets up the viewport; false when anything could not be made.
	bool finish_creating();
	void report_creation_failure() const;
	// True when the render was started and is left to finish.
	bool render_cell();
	void finish_cell_render();
	// Runs a step of the cell's render with the settings every impostor render uses, and puts back
	// the editor's afterwards.
	void with_render_settings(const std::function<void()> &step);
	// True once the cell is padded; false when the budget ran out between passes.
	bool pad_cell();
	// True once the cell is small enough to read back; false when the budget ran out between halvings.
	bool halve_cell();
	void read_back_cell();
	bool budget_spent() const;
	void start_cell_task();
	void next_cell();
	void finish();
	void release();
	static Orvanta::Ptr<Orvanta::Texture> make_texture(int width, int height, int format, int flags);

	// Found once per grab: a missing one is reported once, not once per cell.
	Orvanta::Ptr<Orvanta::Material> extrude_material_;
	Orvanta::Ptr<Orvanta::Material> read_material_;
	Orvanta::Ptr<Orvanta::Material> write_material_;

	// Dropped, not waited for, by an abort: the allocation holds no pointer to the grab.
	QFuture<Resources> resources_;
	QFuture<void> cell_task_;
	uint64_t transfer_ticket_ = 0;
	bool released_ = false;
	int num_halvings_ = 0;
	std::chrono::nanoseconds budget_ = DEFAULT_BUDGET;
	QElapsedTimer update_clock_;
	// Where the cell's padding and halving stand between updates.
	int padding_pass_ = 0;
	Orvanta::Ptr<Orvanta::Texture> halved_texture_;
};

} // namespace Impostors
