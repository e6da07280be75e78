#pragma once

#include "GrabParams.h"
#include "ImpostorMaterialSetup.h"
#include "MasterThread.h"

#include <Orvanta/Material.h>
#include <Orvanta/Math.h>
#include <Orvanta/Vector.h>

#include <QObject>
#include <QPointer>

namespace Impostors
{

class SetupCameraThread;

// One impostor job: fits the cameras around the source, renders, saves and imports the atlases,
// then makes a material of them and the impostor node, added under the source as one undo step.
// Progress and the end are told through progress() and finished(); after a cancel nothing more
// comes. GUI thread only.
class GrabberTool : public QObject
{
	Q_OBJECT

public:
	enum State
	{
		STATE_CREATED = 0,
		STATE_SETUP_DONE = 1,
		STATE_GRABBING = 2,
		STATE_FINISHED = 3,
	};

	// factory makes the grab thread of each output (the engine's grabs unless a test replaces them).
	explicit GrabberTool(QObject *parent = nullptr,
		MasterThread::GrabThreadFactory factory = &create_grab_thread);
	~GrabberTool() override;

	void set_source_node(const Orvanta::Ptr<Orvanta::Node> &node);
	void set_texture_name(GrabKind kind, const QString &name);
	// The output directory and the sizes are written here directly.
	GrabParams &params() { return params_; }
	const GrabParams &params() const { return params_; }

	// Starts the camera fit; false (nothing started) without a node to render or for a node of no
	// size: the caller then deletes the tool.
	bool start();
	// Aborts the grab and gives the engine's background update back; nothing more is reported.
	void cancel();

	State get_state() const { return state_; }
	const TextureGuids &get_texture_guids() const { return texture_guids_; }
	// The impostor node added to the world; null before the end or when none could be made.
	const Orvanta::Ptr<Orvanta::Node> &get_impostor_node() const { return impostor_node_; }
	// Why a finished job made its atlases but no material or node, naming what was missing; ""
	// otherwise.
	const QString &get_error() const { return error_; }

	static Orvanta::Ptr<Orvanta::Node> make_grab_node(const Orvanta::Ptr<Orvanta::Node> &node);

signals:
	void progress(float value);
	void finished();

private:
	void on_setup_finished();
	void start_grab();
	void on_grab_progress(float value);
	void on_grab_finished();
	void finish_after_scan();
	void stop_waiting_for_scan();
	void create_impostor_node();
	Orvanta::Ptr<Orvanta::Material> create_impostor_material(const char *base_name, const QString &material_name);
	// Logs the reason and keeps it for get_error(); the first one wins.
	void fail(const QString &error);

	void claim_background_update();
	void disclaim_background_update();

	MasterThread::GrabThreadFactory factory_;
	State state_ = STATE_CREATED;
	bool cancelled_ = false;
	// At most one claim at a time; released whichever way the job ends.
	bool claiming_ = false;
	// Set while the end waits for the asset manager's scan.
	QMetaObject::Connection waiting_for_scan_;
	QPointer<MasterThread> master_thread_;
	QPointer<SetupCameraThread> setup_thread_;
	GrabParams params_;
	Orvanta::Math::mat4 projection_;
	Orvanta::Vector<CameraView> views_;
	Orvanta::Math::dvec3 bound_center_;
	float camera_distance_ = 0.0f;
	float projection_half_width_ = 0.0f;
	TextureGuids texture_guids_;
	Orvanta::Ptr<Orvanta::Node> impostor_node_;
	QString error_;
};

} // namespace Impostors
