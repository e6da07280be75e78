#include "GrabThreadTemplate.h"

#include "ImpostorHelpers.h"

#include <zedaraveri/render/RenderRitual.h>

#include <Orvanta/Log.h>
#include <Orvanta/RenderState.h>

#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <climits>

namespace Impostors
{

namespace
{

// Sizes come from the window unchecked; a product past int must still read as "too big".
int multiply_sizes(int a, int b)
{
	const long long product = static_cast<long long>(a) * static_cast<long long>(b);
	if (product > INT_MAX)
		return INT_MAX;
	if (product < 0)
		return 0;
	return static_cast<int>(product);
}

} // namespace

GrabThreadTemplate::GrabThreadTemplate(const MasterParams &params, QObject *parent)
	: GrabThreadBase(parent)
	, params_(params)
	, supersampled_cell_width_(multiply_sizes(params.cell_width, params.supersampling))
	, supersampled_cell_height_(multiply_sizes(params.cell_height, params.supersampling))
	, atlas_width_(multiply_sizes(params.phi, params.cell_width))
	, atlas_height_(multiply_sizes(params.theta, params.cell_height))
{
	if (params_.phi < 1 || params_.theta < 1)
		state_ = STATE_RELEASE;
}

GrabThreadTemplate::~GrabThreadTemplate()
{
	// The pool thread writes into the atlas until its task ends.
	cell_task_.waitForFinished();
}

Orvanta::Ptr<Orvanta::Image> GrabThreadTemplate::get_image()
{
	return atlas_image_;
}

void GrabThreadTemplate::update()
{
	update_clock_.start();
	for (;;)
	{
		switch (state_)
		{
		case STATE_CREATE:
			if (!start_creating())
			{
				state_ = STATE_RELEASE;
				break;
			}
			state_ = STATE_WAIT_CREATE;
			return;
		case STATE_WAIT_CREATE:
			if (!resources_.isFinished())
				return;
			state_ = finish_creating() ? STATE_RENDER : STATE_RELEASE;
			break;
		case STATE_RENDER:
			if (render_cell())
			{
				state_ = STATE_WAIT_RENDER;
				return;
			}
			padding_pass_ = 0;
			state_ = STATE_PADDING;
			if (budget_spent())
				return;
			break;
		case STATE_WAIT_RENDER:
			if (!viewport_->isRenderReady())
				return;
			finish_cell_render();
			padding_pass_ = 0;
			state_ = STATE_PADDING;
			if (budget_spent())
				return;
			break;
		case STATE_PADDING:
			if (!pad_cell())
				return;
			halved_texture_ = view_texture_;
			num_halvings_ = 0;
			state_ = STATE_READ_BACK;
			if (budget_spent())
				return;
			break;
		case STATE_READ_BACK:
			if (!halve_cell())
				return;
			read_back_cell();
			break;
		case STATE_START_CELL_TASK:
			// The copy into the atlas runs while the engine goes on with its frame.
			start_cell_task();
			state_ = STATE_WAIT_CELL_TASK;
			return;
		case STATE_WAIT_CELL_TASK:
			if (cell_task_.isRunning())
				return;
			next_cell();
			break;
		case STATE_RELEASE:
			finish();
			return;
		case STATE_WAIT_IMAGE:
		case STATE_WAIT_POST_PROCESS:
		case STATE_DONE:
		default:
			return;
		}
	}
}

void GrabThreadTemplate::abort()
{
	cell_task_.waitForFinished();
	release();
	state_ = STATE_DONE;
	FrameThread::stop();
	emit cancelled();
}

void GrabThreadTemplate::transfer_image(const Orvanta::Render::TransferCallback &callback,
	const Orvanta::Ptr<Orvanta::Texture> &texture)
{
	Orvanta::Render::transferTextureToImage(callback, texture);
}

void GrabThreadTemplate::request_image(const Orvanta::Ptr<Orvanta::Texture> &texture, int waiting_state,
	int next_state, std::function<void(const Orvanta::Ptr<Orvanta::Image> &)> on_image)
{
	const uint64_t ticket = ++transfer_ticket_;
	state_ = waiting_state;
	QPointer<GrabThreadTemplate> self(this);
	// The callback may come before transfer_image returns or frames later.
	transfer_image(
		[self, ticket, waiting_state, next_state, on_image](const Orvanta::Ptr<Orvanta::Image> &image) {
			if (!self || self->transfer_ticket_ != ticket || self->state_ != waiting_state)
				return;
			on_image(image);
			self->state_ = next_state;
		},
		texture);
}

Orvanta::Ptr<Orvanta::Texture> GrabThreadTemplate::make_texture(int width, int height, int format, int flags)
{
	Orvanta::Ptr<Orvanta::Texture> texture = Orvanta::Texture::create();
	if (!texture->create2D(width, height, format, flags))
		return nullptr;
	return texture;
}

GrabThreadTemplate::Resources GrabThreadTemplate::allocate_resources(int width, int height, int view_format,
	bool separate_alpha, int atlas_width, int atlas_height, int atlas_format)
{
	const auto make = [width, height](int format, int flags) { return make_texture(width, height, format, flags); };
	Resources made;
	// The textures first: they refuse a bad size before the atlas takes its memory.
	made.view_texture = make(view_format, VIEW_TEXTURE_FLAGS);
	made.alpha_scratch_texture = make(Orvanta::Texture::FORMAT_R8, SCRATCH_TEXTURE_FLAGS);
	made.temporary_texture = make(view_format, TEMPORARY_TEXTURE_FLAGS);
	if (!made.view_texture || !made.alpha_scratch_texture || !made.temporary_texture)
		return Resources();
	if (separate_alpha)
	{
		for (Orvanta::Ptr<Orvanta::Texture> &texture : made.alpha_textures)
			texture = make(Orvanta::Texture::FORMAT_RGBA8, TEMPORARY_TEXTURE_FLAGS);
		if (!made.alpha_textures[0] || !made.alpha_textures[1])
			return Resources();
	}
	made.atlas_image = Orvanta::Image::create();
	if (!made.atlas_image->create2D(atlas_width, atlas_height, atlas_format, 1, true, true))
		return Resources();
	return made;
}

QThreadPool &GrabThreadTemplate::resource_pool()
{
	static QThreadPool pool;
	return pool;
}

void GrabThreadTemplate::wait_for_resources()
{
	resources_.waitForFinished();
}

bool GrabThreadTemplate::start_creating()
{
	init_resources();

	column_ = 0;
	row_ = 0;
	// What is known to fail fails at once, without a turn on the pool.
	const int w = supersampled_cell_width_;
	const int h = supersampled_cell_height_;
	const bool fits = w >= 1 && h >= 1 && w <= Orvanta::Texture::MAX_SIZE && h <= Orvanta::Texture::MAX_SIZE
		&& params_.views.size() >= multiply_sizes(params_.phi, params_.theta);
	if (!fits)
	{
		report_creation_failure();
		return false;
	}
	// About 80 MB touched for the first time at the window's defaults, a third of a second: the GUI
	// thread goes on meanwhile.
	const int view_format = view_texture_format_;
	const bool separate_alpha = separate_alpha_;
	const int atlas_width = atlas_width_;
	const int atlas_height = atlas_height_;
	const int atlas_format = atlas_format_;
	resources_ = QtConcurrent::run(&resource_pool(), [=] {
		return allocate_resources(w, h, view_format, separate_alpha, atlas_width, atlas_height, atlas_format);
	});
	return true;
}

bool GrabThreadTemplate::finish_creating()
{
	const Resources made = resources_.result();
	resources_ = QFuture<Resources>();
	if (!made.atlas_image)
	{
		report_creation_failure();
		return false;
	}
	cell_image_ = Orvanta::Image::create();
	view_texture_ = made.view_texture;
	alpha_scratch_texture_ = made.alpha_scratch_texture;
	temporary_texture_ = made.temporary_texture;
	alpha_textures_[0] = made.alpha_textures[0];
	alpha_textures_[1] = made.alpha_textures[1];
	atlas_image_ = made.atlas_image;

	render_target_ = Orvanta::RenderTarget::create();
	viewport_ = Orvanta::Viewport::create();
	if (params_.gbuffer)
		viewport_->setGBuffer(params_.gbuffer);
	if (params_.padding >= 1)
	{
		extrude_material_ = find_material("Editor::extrude_post");
		read_material_ = find_material("Editor::read_channel_post");
		write_material_ = find_material("Editor::write_channel_post");
	}
	setup_viewport();
	return true;
}

void GrabThreadTemplate::report_creation_failure() const
{
	// A failed output, not a crash: the master thread gets no image.
	Orvanta::Log::error("Impostor creator: can't create a %d x %d atlas of %d x %d cells with supersampling %d.\n",
		atlas_width_, atlas_height_, params_.cell_width, params_.cell_height, params_.supersampling);
}

bool GrabThreadTemplate::render_cell()
{
	const int view = row_ * params_.phi + column_;
	Orvanta::Ptr<Orvanta::Camera> camera = Orvanta::Camera::create();
	camera->setProjection(params_.projection);
	camera->setModelview(params_.views[view].modelview);

	// A cell left unrendered (a missing debug material) must not show the cell before it.
	view_texture_->fill(Orvanta::Math::vec4());
	with_render_settings([this, &camera] { render(camera); });
	return viewport_->isRendering();
}

void GrabThreadTemplate::finish_cell_render()
{
	with_render_settings([this] { viewport_->finishRender(); });
}

void GrabThreadTemplate::with_render_settings(const std::function<void()> &step)
{
	// A clutter's grab node is a disabled copy kept out of the world.
	const bool node_enabled = params_.node && params_.node->isEnabled();
	if (params_.node)
		params_.node->setEnabled(true);
	const float supersampling = Orvanta::Render::getSupersampling();
	const float distance_scale = Orvanta::Render::getDistanceScale();
	const int compile_mode = Orvanta::Render::getShadersCompileMode();
	Orvanta::Render::setSupersampling(1.0f);
	Orvanta::Render::setDistanceScale(10.0f);
	Orvanta::Render::setShadersCompileMode(1);
	save_render_settings();

	Orvanta::RenderState::saveState();
	Orvanta::RenderState::clearStates(true);
	Orvanta::RenderState::setViewport(0, 0, supersampled_cell_width_, supersampled_cell_height_);
	step();
	Orvanta::RenderState::restoreState();

	restore_render_settings();
	Orvanta::Render::setSupersampling(supersampling);
	Orvanta::Render::setDistanceScale(distance_scale);
	Orvanta::Render::setShadersCompileMode(compile_mode);
	if (params_.node)
		params_.node->setEnabled(node_enabled);
}

bool GrabThreadTemplate::budget_spent() const
{
	return budget_ >= std::chrono::nanoseconds::zero() && update_clock_.nsecsElapsed() >= budget_.count();
}

bool GrabThreadTemplate::pad_cell()
{
	if (params_.padding < 1 || !extrude_material_ || !read_material_ || !write_material_)
		return true;
	// The materials are shared: whatever ran between two updates may have changed their states.
	extrude_material_->setState("is_separate_alpha_texture", separate_alpha_ ? 1 : 0);

	if (padding_pass_ == 0)
	{
		// The extrude pass spreads alpha too; the write pass puts the alpha of before back.
		read_material_->setState("channel", 3);
		RenderRitual(render_target_, {alpha_scratch_texture_}).render(read_material_, {view_texture_});
		RenderRitual(render_target_, {temporary_texture_}).copyTexture2D(view_texture_);
	}

	// Each pass spreads the colours one texel: past the view's longer side more change nothing.
	const int passes = std::min(multiply_sizes(params_.padding, params_.supersampling),
		std::max(supersampled_cell_width_, supersampled_cell_height_));
	// At least one pass per call, so that any budget moves the cell on.
	for (bool passed = false; padding_pass_ < passes; passed = true)
	{
		if (passed && budget_spent())
			return false;
		++padding_pass_;
		if (separate_alpha_)
		{
			RenderRitual(render_target_, {view_texture_, alpha_textures_[1]})
				.render(extrude_material_, {temporary_texture_, alpha_textures_[0]});
			alpha_textures_[1]->swap(alpha_textures_[0]);
		}
		else
		{
			RenderRitual(render_target_, {view_texture_}).render(extrude_material_, {temporary_texture_});
		}
		view_texture_->swap(temporary_texture_);
	}

	// After the last swap the temporary texture holds the last pass: it is the colour the write pass
	// reads, so every pass counts (copying the view texture over it would undo the last one).
	write_material_->setState("in_channel", 0);
	write_material_->setState("out_channel", 3);
	RenderRitual(render_target_, {view_texture_}).render(write_material_, {temporary_texture_, alpha_scratch_texture_});
	return true;
}

bool GrabThreadTemplate::halve_cell()
{
	bool halved = false;
	while (halved_texture_->getWidth() > params_.cell_width && halved_texture_->getHeight() > params_.cell_height)
	{
		if (halved && budget_spent())
			return false;
		Orvanta::Ptr<Orvanta::Texture> half = make_texture(halved_texture_->getWidth() / 2,
			halved_texture_->getHeight() / 2, view_texture_format_, VIEW_TEXTURE_FLAGS);
		if (!half)
			break;
		RenderRitual(render_target_, {half}).copyTexture2D(halved_texture_);
		halved_texture_ = half;
		++num_halvings_;
		halved = true;
	}
	return true;
}

void GrabThreadTemplate::read_back_cell()
{
	Orvanta::Ptr<Orvanta::Texture> texture = std::move(halved_texture_);
	texture->createMipmaps();

	request_image(texture, STATE_WAIT_IMAGE, STATE_START_CELL_TASK, [this](const Orvanta::Ptr<Orvanta::Image> &image) {
		cell_image_ = image ? Orvanta::Image::create(*image) : Orvanta::Image::create();
	});
}

void GrabThreadTemplate::start_cell_task()
{
	const Orvanta::Ptr<Orvanta::Image> cell = cell_image_;
	const Orvanta::Ptr<Orvanta::Image> atlas = atlas_image_;
	const int x = params_.cell_width * column_;
	const int y = params_.cell_height * row_;
	const int width = params_.cell_width;
	const int height = params_.cell_height;
	cell_task_ = QtConcurrent::run(QThreadPool::globalInstance(), [cell, atlas, x, y, width, height]() {
		if (!Orvanta::Render::isFlipped())
			cell->flipY();
		atlas->copy(*cell, x, y, 0, 0, width, height, false);
		cell->clear();
	});
}

void GrabThreadTemplate::next_cell()
{
	++column_;
	if (column_ >= params_.phi)
	{
		++row_;
		column_ = 0;
	}
	const int cells = params_.phi * params_.theta;
	emit progress(static_cast<float>(params_.phi * row_ + column_) / static_cast<float>(cells));
	if (column_ < params_.phi && row_ < params_.theta)
	{
		state_ = STATE_RENDER;
		return;
	}
	state_ = STATE_RELEASE;
	post_process();
}

void GrabThreadTemplate::finish()
{
	release();
	state_ = STATE_DONE;
	emit finished();
}

void GrabThreadTemplate::release()
{
	if (released_)
		return;
	released_ = true;
	resources_ = QFuture<Resources>();
	release_resources();
	cell_image_.reset();
	view_texture_.reset();
	alpha_scratch_texture_.reset();
	temporary_texture_.reset();
	alpha_textures_[0].reset();
	alpha_textures_[1].reset();
	render_target_.reset();
	viewport_.reset();
	extrude_material_.reset();
	read_material_.reset();
	write_material_.reset();
}

} // namespace Impostors
