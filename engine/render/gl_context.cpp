// The GL context: EGL on its surfaceless platform with an OpenGL ES 3 context and no surface
// (drawing goes to framebuffers). Made once per process, on the thread that first draws.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/render/gpu.h"

namespace engine::gpu {
namespace {

struct Context {
  bool tried = false;
  std::string error;
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  std::thread::id thread;
};
Context& C() {
  static Context c;
  return c;
}

std::string EglError(const char* what) {
  char text[160];
  std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04x)", what, unsigned(eglGetError()));
  return text;
}

std::string Create(Context& c) {
  // Mesa reads the platform from the environment when a caller asks for the default display.
  setenv("EGL_PLATFORM", "surfaceless", 0);
  c.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (c.display == EGL_NO_DISPLAY) return EglError("eglGetPlatformDisplay(surfaceless)");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(c.display, &major, &minor)) return EglError("eglInitialize");
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return EglError("eglBindAPI(OpenGL ES)");
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(c.display, configAttributes, &config, 1, &count) || count == 0)
    return EglError("eglChooseConfig(OpenGL ES 3)");
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  c.context = eglCreateContext(c.display, config, EGL_NO_CONTEXT, contextAttributes);
  if (c.context == EGL_NO_CONTEXT) return EglError("eglCreateContext(OpenGL ES 3)");
  if (!eglMakeCurrent(c.display, EGL_NO_SURFACE, EGL_NO_SURFACE, c.context))
    return EglError("eglMakeCurrent without a surface");
  c.thread = std::this_thread::get_id();
  return {};
}

}  // namespace

bool EnsureContext(std::string& error) {
  Context& c = C();
  if (!c.tried) {
    c.tried = true;
    c.error = Create(c);
    if (!c.error.empty()) c.error = "cannot draw: " + c.error + "; drawing needs EGL with Mesa (libegl-mesa0)";
  }
  error = c.error;
  if (error.empty() && !OnContextThread()) error = "cannot draw: the GL context belongs to another thread";
  return error.empty();
}

bool OnContextThread() {
  const Context& c = C();
  return c.tried && c.error.empty() && c.thread == std::this_thread::get_id();
}

}  // namespace engine::gpu
