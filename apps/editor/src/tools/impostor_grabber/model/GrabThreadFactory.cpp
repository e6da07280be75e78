#include "GrabThreadFactory.h"

#include "GrabFinalThread.h"
#include "GrabGBufferThread.h"
#include "GrabKind.h"
#include "GrabLightingThread.h"
#include "GrabOpacityThread.h"
#include "GrabVegetationNormalThread.h"
#include "GrabVegetationTranslucenceThread.h"

namespace Impostors
{

GrabThreadBase *create_grab_thread(int kind, const MasterParams &params)
{
	switch (kind)
	{
	case GRAB_KIND_FINAL:
		return new GrabFinalThread(params);
	case GRAB_KIND_LIGHTING:
		return new GrabLightingThread(params);
	case GRAB_KIND_ALBEDO:
		return new GrabGBufferThread(params, GrabGBufferThread::MODE_ALBEDO);
	case GRAB_KIND_ALBEDO_SSAO:
		return new GrabGBufferThread(params, GrabGBufferThread::MODE_ALBEDO_SSAO);
	case GRAB_KIND_NORMAL:
		return new GrabGBufferThread(params, GrabGBufferThread::MODE_NORMAL);
	case GRAB_KIND_VEGETATION_NORMAL:
		return new GrabVegetationNormalThread(params);
	case GRAB_KIND_GBUFFER_MODE_3:
		return new GrabGBufferThread(params, GrabGBufferThread::MODE_3);
	case GRAB_KIND_SHADING:
		return new GrabGBufferThread(params, GrabGBufferThread::MODE_SHADING);
	case GRAB_KIND_BAKED_AO:
		return new GrabGBufferThread(params, GrabGBufferThread::MODE_BAKED_AO);
	case GRAB_KIND_SSAO:
		return new GrabGBufferThread(params, GrabGBufferThread::MODE_SSAO);
	case GRAB_KIND_TRANSLUCENCE:
		return new GrabGBufferThread(params, GrabGBufferThread::MODE_TRANSLUCENCE);
	case GRAB_KIND_VEGETATION_TRANSLUCENCE:
		return new GrabVegetationTranslucenceThread(params);
	case GRAB_KIND_DEPTH:
		return new GrabGBufferThread(params, GrabGBufferThread::MODE_DEPTH);
	case GRAB_KIND_OPACITY_LERP_MAP:
		return new GrabOpacityThread(params);
	default:
		return nullptr;
	}
}

} // namespace Impostors
