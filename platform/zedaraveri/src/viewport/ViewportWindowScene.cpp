#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/manipulators/EditorManipulators.h>
#include <zedaraveri/manipulators/Gizmo.h>
#include <zedaraveri/manipulators/TransformDrag.h>
#include <zedaraveri/nodes/ContentNodes.h>
#include <zedaraveri/nodes/RemoveNodesAction.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/viewport/ViewportControls.h>

#include <Orvanta/Editor.h>
#include <Orvanta/Engine.h>
#include <Orvanta/Gui.h>
#include <Orvanta/Node.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/Visualizer.h>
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
// Each speed-up or speed-down step, and how far they may take the speed from where it started.
const double SPEED_STEP = 1.5;
const double MAX_SPEED_FACTOR = 256.0;
// The fast and slow move keys.
const double FAST_FACTOR = 4.0;
const double SLOW_FACTOR = 0.25;
// A selected node without a mesh (a dummy) is framed as a ball of this radius.
const double EMPTY_NODE_RADIUS = 1.0;
// Room around the selection when it is framed.
const double FOCUS_MARGIN = 1.25;

// The debug modes that draw other colours than the shaded picture's.
bool changesColors(int debug_mode)
{
	return debug_mode == Orvanta::Renderer::DEBUG_MODE_LIGHT_METER
		|| Orvanta::Renderer::getTexelDensityReference(debug_mode) > 0.0;
}

bool anyHighlighted(const Orvanta::Vector<Orvanta::RenderItem> &items)
{
	return std::any_of(items.begin(), items.end(), [](const Orvanta::RenderItem &item) { return item.highlighted; });
}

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

ViewportWindowScene::~ViewportWindowScene()
{
	endManipulation(false);
}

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

bool ViewportWindowScene::frameSelection()
{
	const OrvantaEditor::SelectorNodes *selected = OrvantaEditor::Selection::getSelectorNodes();
	if (!selected)
		return false;
	Orvanta::Math::WorldBoundBox box;
	for (int id : selected->getIDs())
	{
		const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(id);
		if (!node)
			continue;
		Orvanta::Math::WorldBoundSphere sphere = node->getHierarchyWorldBoundSphere(false);
		if (!sphere.isValid())
		{
			sphere.center = node->getWorldTransform().getTranslate();
			sphere.radius = EMPTY_NODE_RADIUS;
		}
		const Orvanta::Math::dvec3 r(sphere.radius, sphere.radius, sphere.radius);
		box.expand(sphere.center - r);
		box.expand(sphere.center + r);
	}
	if (!box.isValid())
		return false;
	const Orvanta::Math::dvec3 center = (box.min + box.max) * 0.5;
	const Orvanta::Math::dvec3 half = (box.max - box.min) * 0.5;
	const double radius = std::max(std::sqrt(Orvanta::Math::dot(half, half)), 0.1);
	// The narrower of the two fields of view must hold the ball.
	const double pi = 3.14159265358979323846;
	const double vertical = 0.5 * camera_.fov * pi / 180.0;
	const double aspect = height() > 0 ? double(width()) / height() : 1.0;
	const double horizontal = std::atan(std::tan(vertical) * aspect);
	const double distance = FOCUS_MARGIN * radius / std::sin(std::min(vertical, horizontal));
	camera_.position = center - camera_.getForward() * distance;
	camera_.zfar = std::max(camera_.zfar, distance + radius * 2.0);
	cameraMoved();
	return true;
}

void ViewportWindowScene::fitCameraSpeed()
{
	Orvanta::Math::dvec3 min;
	Orvanta::Math::dvec3 max;
	if (!Orvanta::Renderer::getWorldBounds(scene_->getItems(), min, max))
		return;
	const Orvanta::Math::dvec3 size = max - min;
	// Crossing the scene takes about two seconds; never slower than one unit a second.
	camera_speed_ = float(std::max(1.0, std::sqrt(Orvanta::Math::dot(size, size)) * 0.5));
	speed_factor_ = 1.0;
}

int ViewportWindowScene::getManipulatorMode() const
{
	const manipulators::EditorManipulators *editor = depr::g.editorManipulators;
	return editor ? editor->mode() : manipulators::EditorManipulators::MODE_TRANSLATE;
}

void ViewportWindowScene::setManipulatorMode(int mode)
{
	if (manipulators::EditorManipulators *editor = depr::g.editorManipulators)
		editor->setMode(mode);
	update();
}

bool ViewportWindowScene::getSelectionGizmo(manipulators::Gizmo *gizmo) const
{
	const OrvantaEditor::SelectorNodes *selected = OrvantaEditor::Selection::getSelectorNodes();
	return selected
		&& manipulators::TransformDrag::makeGizmo(
			getManipulatorMode(), selected->getIDs(), camera_, width(), height(), gizmo);
}

bool ViewportWindowScene::isManipulating() const
{
	return drag_ && drag_->isActive();
}

void ViewportWindowScene::endManipulation(bool keep)
{
	if (!isManipulating())
		return;
	if (keep)
		drag_->finish();
	else
		drag_->cancel();
	if (drag_button_ == Qt::LeftButton)
		drag_button_ = Qt::NoButton;
	update();
}

void ViewportWindowScene::requestRender()
{
	world_image_ = false;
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
	// The tools' helpers (a track's path) go over the picture, here only: renders for files have none.
	const bool helpers = Orvanta::Visualizer::renderLayers(camera_, frame_);
	const Orvanta::Engine *engine = Orvanta::Engine::get();
	scene_->recordStats(stats_, engine ? engine->getFrame() : 0);
	// The QImage shares the engine's pixels; the copy detaches it before the next render reuses them.
	image_ = QImage(frame_.getPixels(), w, h, frame_.getStride(), QImage::Format_RGBA8888).copy();
	image_.setDevicePixelRatio(ratio);
	// A material still being prepared is drawn grey here, where a render for a file waits for it.
	world_image_ = !helpers && !changesColors(render_debug_mode_) && scene_->getNumUnprepared() == 0
		&& !anyHighlighted(scene_->getItems());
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
	// While paused the picture stops following the world.
	world_image_ = false;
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
	manipulators::Gizmo gizmo;
	if (!paused_ && getSelectionGizmo(&gizmo))
		gizmo.draw(painter, isManipulating() ? drag_->getAxis() : manipulators::Gizmo::NO_AXIS);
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
	// A release that never came (the mouse went to another window) ends the drag as it stands.
	endManipulation(true);
	if (gui_pressed_)
		releaseGui(event->pos());
	// Widgets a tool put over the view (the tracker's key handles) take their presses first.
	if (event->button() == Qt::LeftButton && gui_ && gui_->mousePress(event->pos().x(), event->pos().y()))
	{
		gui_pressed_ = true;
		return;
	}
	if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::AltModifier))
	{
		if (const OrvantaEditor::SelectorNodes *selected = OrvantaEditor::Selection::getSelectorNodes())
		{
			if (!drag_)
			{
				drag_ = std::make_unique<manipulators::TransformDrag>();
				connect(drag_.get(), &manipulators::TransformDrag::ended, this, [this] { update(); });
			}
			if (drag_->begin(getManipulatorMode(), selected->getIDs(), camera_, width(), height(), event->localPos()))
			{
				press_pos_ = last_pos_ = event->pos();
				drag_button_ = Qt::LeftButton;
				dragged_ = true;
				orbit_ = false;
				update();
				return;
			}
		}
	}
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
	if (gui_pressed_)
	{
		gui_->mouseMove(event->pos().x(), event->pos().y());
		return;
	}
	if (drag_button_ == Qt::NoButton)
		return;
	if (isManipulating())
	{
		drag_->update(camera_, width(), height(), event->localPos());
		return;
	}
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
		const double scale = getCameraSpeed() * 0.005;
		camera_.position = camera_.position - camera_.getRight() * (delta.x() * scale) + camera_.getUp() * (delta.y() * scale);
		cameraMoved();
	}
}

void ViewportWindowScene::mouseReleaseEvent(QMouseEvent *event)
{
	if (gui_pressed_ && event->button() == Qt::LeftButton)
	{
		releaseGui(event->pos());
		return;
	}
	if (event->button() == Qt::LeftButton && isManipulating())
	{
		drag_->update(camera_, width(), height(), event->localPos());
		endManipulation(true);
		return;
	}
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
	event->accept();
	const ViewportControls controls;
	switch (controls.wheelControl(event->angleDelta().y(), event->buttons(), event->modifiers()))
	{
	case ViewportControls::SPEED_UP:
	case ViewportControls::SPEED_DOWN:
		speed_factor_ *= steps > 0.0 ? SPEED_STEP : 1.0 / SPEED_STEP;
		speed_factor_ = std::max(1.0 / MAX_SPEED_FACTOR, std::min(MAX_SPEED_FACTOR, speed_factor_));
		// The button held for it must not open the menu when it comes up.
		dragged_ = true;
		return;
	default:
		break;
	}
	camera_.move(steps * getCameraSpeed() * 0.1, 0.0, 0.0);
	cameraMoved();
}

void ViewportWindowScene::keyPressEvent(QKeyEvent *event)
{
	if (isManipulating() && event->key() == Qt::Key_Escape)
	{
		endManipulation(false);
		return;
	}
	if (!input_active_)
	{
		QWidget::keyPressEvent(event);
		return;
	}
	if (event->key() == Qt::Key_Delete)
	{
		// The drag's nodes may be among them: it ends first, as it stands.
		endManipulation(true);
		OrvantaEditor::RemoveNodesAction::removeSelected();
		return;
	}
	const ViewportControls controls;
	const Qt::MouseButton look = controls.lookButton();
	const bool looking = look != Qt::NoButton && drag_button_ == look;
	const ViewportControls::Control control = controls.keyControl(event->key(), event->modifiers(), looking);
	// One key press moves a tenth of a second at the camera speed.
	double step = getCameraSpeed() * 0.1;
	if (controls.isHeld(ViewportControls::MOVE_FAST, event->modifiers()))
		step *= FAST_FACTOR;
	else if (controls.isHeld(ViewportControls::MOVE_SLOW, event->modifiers()))
		step *= SLOW_FACTOR;
	switch (control)
	{
	case ViewportControls::MOVE_FORWARD: camera_.move(step, 0.0, 0.0); break;
	case ViewportControls::MOVE_BACKWARD: camera_.move(-step, 0.0, 0.0); break;
	case ViewportControls::MOVE_RIGHT: camera_.move(0.0, step, 0.0); break;
	case ViewportControls::MOVE_LEFT: camera_.move(0.0, -step, 0.0); break;
	case ViewportControls::MOVE_UP: camera_.move(0.0, 0.0, step); break;
	case ViewportControls::MOVE_DOWN: camera_.move(0.0, 0.0, -step); break;
	case ViewportControls::FOCUS_SELECTION: frameSelection(); return;
	case ViewportControls::FOCUS_ALL: frameAll(); return;
	case ViewportControls::GIZMO_TRANSLATE: setManipulatorMode(manipulators::EditorManipulators::MODE_TRANSLATE); return;
	case ViewportControls::GIZMO_ROTATE: setManipulatorMode(manipulators::EditorManipulators::MODE_ROTATE); return;
	case ViewportControls::GIZMO_SCALE: setManipulatorMode(manipulators::EditorManipulators::MODE_SCALE); return;
	default: QWidget::keyPressEvent(event); return;
	}
	// A move while the look button is held must not open the menu when it comes up.
	if (drag_button_ != Qt::NoButton)
		dragged_ = true;
	cameraMoved();
}

void ViewportWindowScene::hideEvent(QHideEvent *event)
{
	endManipulation(false);
	QWidget::hideEvent(event);
}

void ViewportWindowScene::releaseGui(const QPoint &pos)
{
	gui_pressed_ = false;
	gui_->mouseRelease(pos.x(), pos.y());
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
