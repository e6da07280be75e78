#pragma once

#include "GrabThreadTemplate.h"

namespace Impostors
{

// One G-buffer channel per atlas (modes 0 to 8: albedo, albedo with SSAO, normal, mode 3, shading,
// baked AO, SSAO, translucence, depth), written by the G-buffer pass at the event its mode needs.
class GrabGBufferThread : public GrabThreadTemplate
{
	Q_OBJECT

public:
	enum Mode
	{
		MODE_ALBEDO = 0,
		MODE_ALBEDO_SSAO = 1,
		MODE_NORMAL = 2,
		MODE_3 = 3,
		MODE_SHADING = 4,
		MODE_BAKED_AO = 5,
		MODE_SSAO = 6,
		MODE_TRANSLUCENCE = 7,
		MODE_DEPTH = 8,
	};

	GrabGBufferThread(const MasterParams &params, int mode, QObject *parent = nullptr);

	int get_mode() const { return mode_; }
	// The viewport's render mode for a grab mode: the screen-space passes only where the mode needs them.
	static int render_mode_for(int mode);

protected:
	void release_resources() override;
	void setup_viewport() override;
	void save_render_settings() override;
	void render(const Orvanta::Ptr<Orvanta::Camera> &camera) override;
	void restore_render_settings() override;

private:
	void gbuffer_pass();
	bool changes_render_settings() const { return mode_ == MODE_ALBEDO_SSAO || mode_ == MODE_SSAO; }
	Orvanta::Event<> *pass_event() const;

	int mode_ = MODE_ALBEDO;
	Orvanta::Ptr<Orvanta::Material> material_;
	int pass_id_ = 0;

	struct Settings
	{
		int ssrtgi_preset = 0;
		bool ssao = false;
		float ssao_intensity = 0.0f;
		float ssr_intensity = 0.0f;
		bool cavity = false;
		float cavity_intensity = 0.0f;
		float cavity_radius = 0.0f;
		float cavity_threshold = 0.0f;
	} saved_;
};

} // namespace Impostors
