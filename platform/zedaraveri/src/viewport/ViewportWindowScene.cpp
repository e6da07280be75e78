#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <zedaraveri/nodes/ContentNodes.h>
#include <zedaraveri/nodes/RemoveNodesAction.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/Editor.h>
#include <Orvanta/Engine.h>
#include <Orvanta/Gui.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/World.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace
{

// Degrees of turn per pixel of mouse movement.
const double TURN_PER_PIXEL = 0.25;
// A press that moves less than this many pixels is a click.
const int CLICK_SLOP = 3;
// A surface under the view's centre further than this is too far to put a new node on; the node
// goes this near instead.
const double FAR_IN_FRONT = 500.0;
const double NEAR_IN_FRONT = 5.0;

} // namespace

ViewportWindowScene::ViewportWindowScene(const QString &name, Orvanta::RenderScene *scene, QWidget *parent)
	: QWidget(parent)
	, name_(name)
	, scene_(scene)
{
	setObjectName(name);
	setWindowTitle(name);
	setFocusPolicy(Qt::StrongFocus);
	setMouseTracking(false);
	setAttribute(Qt::WA_OpaquePaintEvent);
	setMinimumSize(64, 64);
	camera_.position = Orvanta::Math::dvec3(-12.0, -12.0, 8.0);
	camera_.lookAt(Orvanta::Math::dvec3(0.0, 0.0, 0.0));
	player_ = Orvanta::Player::create();
	player_->setCamera(camera_);
	Orvanta::Editor::getPlayer()->setCamera(camera_);
}

ViewportWindowScene::~ViewportWindowScene() = default;

void ViewportWindowScene::setCamera(const Orvanta::Camera &camera)
{
	camera_ = camera;
	cameraMoved();
}

void ViewportWindowScene::frameAll()
{
	Orvanta::Renderer::frameItems(camera_, scene_->getItems());
	cameraMoved();
}

void ViewportWindowScene::requestRender()
{
	if (render_pending_)
		return;
	render_pending_ = true;
	QTimer::singleShot(0, this, [this] {
		if (render_pending_)
			renderNow();
	});
}

void ViewportWindowScene::renderNow()
{
	render_pending_ = false;
	if (paused_)
		return;
	const qreal ratio = devicePixelRatioF();
	const int w = std::max(1, static_cast<int>(width() * ratio));
	const int h = std::max(1, static_cast<int>(height() * ratio));
	QElapsedTimer timer;
	timer.start();
	if (frame_.getWidth() != w || frame_.getHeight() != h)
		frame_.resize(w, h);
	Orvanta::RenderSettings settings;
	settings.debug_mode = render_debug_mode_;
	settings.light_meter_max = light_meter_max_;
	Orvanta::Renderer::render(camera_, scene_->getItems(), frame_, settings, &stats_);
	const Orvanta::Engine *engine = Orvanta::Engine::get();
	scene_->recordStats(stats_, engine ? engine->getFrame() : 0);
	// The QImage shares the engine's pixels; the copy detaches it before the next render reuses them.
	image_ = QImage(frame_.getPixels(), w, h, frame_.getStride(), QImage::Format_RGBA8888).copy();
	image_.setDevicePixelRatio(ratio);
	last_render_us_ = timer.nsecsElapsed() / 1000;
	++render_count_;
	update();
	emit rendered();
}

void ViewportWindowScene::setPaused(bool paused)
{
	if (paused_ == paused)
		return;
	paused_ = paused;
	if (!paused_)
		requestRender();
}

Orvanta::Math::dvec3 ViewportWindowScene::getPointInFront() const
{
	double distance = 0.0;
	const int hit = Orvanta::Renderer::pick(
		camera_, scene_->getItems(), width() * 0.5, height() * 0.5, width(), height(), &distance);
	if (hit < 0 || distance > FAR_IN_FRONT)
		distance = NEAR_IN_FRONT;
	return camera_.position + camera_.getForward() * distance;
}

int ViewportWindowScene::pickNode(int x, int y) const
{
	return Orvanta::Renderer::pick(camera_, scene_->getItems(), x + 0.5, y + 0.5, width(), height());
}

void ViewportWindowScene::selectAt(int x, int y)
{
	const int id = pickNode(x, y);
	// A reference's content is picked as the reference: that is what the world saves.
	const Orvanta::Ptr<Orvanta::Node> node = nodes::selectableNode(id >= 0 ? Orvanta::World::getNodeByID(id) : nullptr);
	if (node)
		OrvantaEditor::Selection::setSelector(OrvantaEditor::SelectorNodes::createObjectsSelector({node}));
	else
		OrvantaEditor::Selection::clear();
	emit selectionActivated();
}

void ViewportWindowScene::setRenderDebugMode(int mode)
{
	if (mode == render_debug_mode_)
		return;
	render_debug_mode_ = mode;
	requestRender();
	emit renderDebugModeChanged(mode);
}

void ViewportWindowScene::setLightMeterMaxIntensity(float value)
{
	const auto range = getLightMeterMaxIntensityRange();
	value = std::max(range.first, std::min(range.second, value));
	if (value == light_meter_max_)
		return;
	light_meter_max_ = value;
	if (render_debug_mode_ == Orvanta::Renderer::DEBUG_MODE_LIGHT_METER)
		requestRender();
	emit lightMeterMaxIntensityChanged(value);
}

void ViewportWindowScene::paintEvent(QPaintEvent *)
{
	QPainter painter(this);
	if (image_.isNull())
		painter.fillRect(rect(), QColor(0x30, 0x34, 0x3a));
	else
		painter.drawImage(rect(), image_);
	if (paused_)
	{
		painter.setPen(QColor(0xc2, 0xc2, 0xc2));
		painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignTop | Qt::AlignLeft, tr("Paused"));
	}
}

void ViewportWindowScene::resizeEvent(QResizeEvent *event)
{
	QWidget::resizeEvent(event);
	if (gui_)
		gui_->setSize(width(), height());
	requestRender();
}

bool ViewportWindowScene::followInternalPlayer()
{
	const Orvanta::Math::dmat4 placed = player_->getWorldTransform();
	const Orvanta::Math::dmat4 current = camera_.getIModelview();
	bool moved = false;
	for (int i = 0; i < 16 && !moved; ++i)
		moved = std::abs(placed.m[i] - current.m[i]) > 1e-9;
	if (!moved)
		return false;
	const Orvanta::Ptr<Orvanta::Camera> camera = player_->getCamera();
	camera_.position = camera->position;
	camera_.yaw = camera->yaw;
	camera_.pitch = camera->pitch;
	cameraMoved();
	return true;
}

const Orvanta::Ptr<Orvanta::Gui> &ViewportWindowScene::getGui()
{
	if (!gui_)
	{
		gui_ = Orvanta::Gui::create();
		gui_->setSize(width(), height());
	}
	return gui_;
}

void ViewportWindowScene::enterEvent(QEvent *event)
{
	QWidget::enterEvent(event);
	emit hovered(this);
}

void ViewportWindowScene::mousePressEvent(QMouseEvent *event)
{
	emit hovered(this);
	press_pos_ = last_pos_ = event->pos();
	drag_button_ = event->button();
	dragged_ = false;
	orbit_ = event->button() == Qt::LeftButton && (event->modifiers() & Qt::AltModifier);
	if (orbit_)
	{
		// Orbit about the point under the view's centre, at the picked distance or a default.
		double distance = 10.0;
		Orvanta::Renderer::pick(camera_, scene_->getItems(), width() * 0.5, height() * 0.5, width(), height(), &distance);
		orbit_pivot_ = camera_.position + camera_.getForward() * distance;
	}
}

void ViewportWindowScene::mouseMoveEvent(QMouseEvent *event)
{
	if (drag_button_ == Qt::NoButton)
		return;
	const QPoint delta = event->pos() - last_pos_;
	last_pos_ = event->pos();
	if ((event->pos() - press_pos_).manhattanLength() > CLICK_SLOP)
		dragged_ = true;
	const double dy = invert_mouse_y_ ? -delta.y() : delta.y();
	if (drag_button_ == Qt::RightButton)
	{
		camera_.turn(-delta.x() * TURN_PER_PIXEL, -dy * TURN_PER_PIXEL);
		cameraMoved();
	}
	else if (drag_button_ == Qt::LeftButton && orbit_)
	{
		const Orvanta::Math::dvec3 offset = camera_.position - orbit_pivot_;
		const double radius = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
		camera_.turn(-delta.x() * TURN_PER_PIXEL, -dy * TURN_PER_PIXEL);
		camera_.position = orbit_pivot_ - camera_.getForward() * radius;
		cameraMoved();
	}
	else if (drag_button_ == Qt::MiddleButton)
	{
		const double scale = camera_speed_ * 0.005;
		camera_.position = camera_.position - camera_.getRight() * (delta.x() * scale) + camera_.getUp() * (delta.y() * scale);
		cameraMoved();
	}
}

void ViewportWindowScene::mouseReleaseEvent(QMouseEvent *event)
{
	if (event->button() == Qt::LeftButton && drag_button_ == Qt::LeftButton && !dragged_ && !orbit_)
		selectAt(event->pos().x(), event->pos().y());
	if (event->button() == Qt::RightButton && drag_button_ == Qt::RightButton && !dragged_)
		emit contextMenuRequested(event->pos());
	if (event->button() == drag_button_)
		drag_button_ = Qt::NoButton;
}

void ViewportWindowScene::wheelEvent(QWheelEvent *event)
{
	const double steps = event->angleDelta().y() / 120.0;
	if (steps == 0.0)
		return;
	camera_.move(steps * camera_speed_ * 0.1, 0.0, 0.0);
	cameraMoved();
	event->accept();
}

void ViewportWindowScene::keyPressEvent(QKeyEvent *event)
{
	if (!input_active_)
	{
		QWidget::keyPressEvent(event);
		return;
	}
	// One key press moves a tenth of a second at the camera speed.
	const double step = camera_speed_ * 0.1;
	switch (event->key())
	{
	case Qt::Key_W: camera_.move(step, 0.0, 0.0); break;
	case Qt::Key_S: camera_.move(-step, 0.0, 0.0); break;
	case Qt::Key_D: camera_.move(0.0, step, 0.0); break;
	case Qt::Key_A: camera_.move(0.0, -step, 0.0); break;
	case Qt::Key_E: camera_.move(0.0, 0.0, step); break;
	case Qt::Key_Q: camera_.move(0.0, 0.0, -step); break;
	case Qt::Key_F: frameAll(); return;
	case Qt::Key_Delete: OrvantaEditor::RemoveNodesAction::removeSelected(); return;
	default: QWidget::keyPressEvent(event); return;
	}
	cameraMoved();
}

void ViewportWindowScene::cameraMoved()
{
	// The engine's editor player follows the viewport whose camera moved last, so tools that render
	// "the editor camera" see what the user last looked at.
	Orvanta::Editor::getPlayer()->setCamera(camera_);
	player_->setCamera(camera_);
	emit cameraChanged();
	requestRender();
}
