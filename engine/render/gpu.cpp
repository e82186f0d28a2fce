/*
 * Turns meshes, textures and shader passes into OpenGL ES objects and draws with them, caching the
 * objects in one Device shared by the functions here. The drawing state runs through that Device:
 * BindTarget records the target size and SetView the camera, and DrawMesh and DrawUi read them, so
 * they must be set before drawing. DrawMesh finds the shader by name, uploads the mesh if its
 * version changed, picks passes and hands them to DrawPass, which fetches a compiled program,
 * fills its uniforms and sets blend, depth and cull state. Cached objects go in CollectDead when
 * their owner is gone, or all together in ReleaseAll.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"

namespace engine::gpu {
namespace {

// ---- resources ----

struct MeshEntry {
  // Tests false once the mesh is destroyed, which is how CollectDead finds the entries whose GL
  // objects must go.
  Ref<Mesh> mesh;
  uint32_t version = 0;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

struct TextureEntry {
  Ref<Texture> texture;
  uint32_t version = 0;
  GLuint name = 0;
  // Non-zero just for render textures. For a depth-format target, name is itself the depth texture
  // and depth stays 0.
  GLuint fbo = 0;
  GLuint depth = 0;  // the depth attachment of a colour target with a depth buffer
};

// One active uniform that DrawPass does not fill itself. SetUniforms looks its value up by
// propertyId on each draw and uses fallback when neither the property block, the material nor the
// globals have one.
struct Uniform {
  GLint location = -1;
  GLenum type = 0;
  int propertyId = -1;
  int unit = -1;  // samplers
  bool blackDefault = false;
  Vector4 fallback;
};

struct Program {
  GLuint name = 0;
  // A location stays -1 when the compiled shader does not use the uniform. GL ignores glUniform
  // calls on location -1, so DrawPass sets all six without checking.
  GLint objectToWorld = -1, matrixVP = -1, screenParams = -1, cameraPosition = -1, time = -1, projection = -1;
  std::vector<Uniform> uniforms;
};

// The pass is identified by address, so a key means something only while the shader library keeps
// its passes in place. ProgramFor empties the cache when the library's version changes.
struct ProgramKey {
  const ShaderPass* pass;
  uint32_t keywords;
  bool operator==(const ProgramKey&) const = default;
};
struct ProgramKeyHash {
  // The keyword mask is shifted by one and mixed into the pointer's hash: mask 0 leaves that hash
  // as it is, mask 5 flips bits 1 and 3. Collisions cost time but not correctness, since equality
  // compares both fields.
  size_t operator()(const ProgramKey& k) const { return std::hash<const void*>()(k.pass) ^ (size_t(k.keywords) << 1); }
};

// The maps are keyed by instance ID. Being node-based, they keep pointers to entries valid while
// other entries are added; just erasing, in CollectDead or ReleaseAll, invalidates them.
struct Device {
  std::unordered_map<uint64_t, MeshEntry> meshes;
  std::unordered_map<uint64_t, TextureEntry> textures;
  std::unordered_map<ProgramKey, Program, ProgramKeyHash> programs;
  uint32_t programsVersion = 0;
  std::unordered_set<std::string> warned;
  // Stand in for textures that are not set. They are 0 until the first CollectDead makes them, so
  // that has to run before any draw that relies on them.
  GLuint white = 0, black = 0;
  Program ui;
  GLuint uiVao = 0, uiVbo = 0;
  View view;
  int targetWidth = 0, targetHeight = 0;
};
Device& D() {
  static Device d;
  return d;
}

// Remembers messages by their full text, so the same warning about two different materials appears
// twice. ReleaseAll empties the set, after which a message can appear again.
void WarnOnce(const std::string& message) {
  if (D().warned.insert(message).second) Debug::LogWarning(message);
}

bool Ready(const char* what) {
  if (OnContextThread()) return true;
  WarnOnce(std::string("Drawing: ") + what + " called without a current GL context on this thread; ignored");
  return false;
}

// Makes a 1x1 opaque texture: value 0 gives (0, 0, 0, 255), so even the black one has full alpha.
// It is left bound to the active unit.
GLuint SolidTexture(uint8_t value) {
  GLuint t = 0;
  const uint8_t pixel[4] = {value, value, value, 255};
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return t;
}

// Works on the texture bound to the active unit. The filters must be set because GL's default
// minifying filter expects mipmaps, and these textures have a single level; without this they
// would be incomplete and sample as black. Depth textures are forced to nearest, since ES 3 does
// not filter them linearly without a comparison mode.
void ApplySampling(const Texture& t, bool depth) {
  const bool point = depth || t.filterMode == FilterMode::Point;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = t.wrapMode == TextureWrapMode::Repeat  ? GL_REPEAT
                     : t.wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                             : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Runs once per entry, because glTexStorage2D fixes size and format for the life of the texture.
// It leaves the new framebuffer bound, so callers bind the one they want after calling Entry, not
// before.
void AllocateTarget(TextureEntry& e, RenderTexture& rt) {
  const RenderTextureDescriptor& d = rt.descriptor();
  const int w = std::max(d.width, 1), h = std::max(d.height, 1);
  glGenTextures(1, &e.name);
  glBindTexture(GL_TEXTURE_2D, e.name);
  glGenFramebuffers(1, &e.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, e.fbo);
  if (d.colorFormat == RenderTextureFormat::Depth) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, w, h);
    ApplySampling(rt, true);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, e.name, 0);
    // A depth-only target has no colour attachment, so colour output is switched off for this
    // framebuffer.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
  } else {
    glTexStorage2D(GL_TEXTURE_2D, 1, d.colorFormat == RenderTextureFormat::DefaultHDR ? GL_RGBA16F : GL_RGBA8, w, h);
    ApplySampling(rt, false);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.name, 0);
    // Any positive bit count gives the same 24-bit depth format. GL copies depth between
    // framebuffers only when their depth formats match, so CopyDepth depends on this being the
    // same for all targets.
    if (d.depthBufferBits > 0) {
      glGenTextures(1, &e.depth);
      glBindTexture(GL_TEXTURE_2D, e.depth);
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, w, h);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, e.depth, 0);
    }
  }
  // Catches, among others, GL implementations that cannot render to the half-float HDR format,
  // which ES 3.0 does not guarantee. The entry is kept, so the error is logged once per target and
  // not per draw.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Debug::LogError("Drawing: render target '" + rt.name() + "' of " + std::to_string(w) + "x" + std::to_string(h) +
                    " is not complete on this GL");
}

// Uses glTexImage2D and not immutable storage, so a later upload may give the same GL name another
// size.
void UploadPixels(TextureEntry& e, const Texture2D& t) {
  if (!e.name) glGenTextures(1, &e.name);
  glBindTexture(GL_TEXTURE_2D, e.name);
  // Four bytes per pixel in r, g, b, a order: pixel 2 fills bytes 8 to 11.
  std::vector<uint8_t> bytes(t.pixels().size() * 4);
  for (size_t i = 0; i < t.pixels().size(); ++i) {
    const Color32 c = t.pixels()[i];
    bytes[i * 4] = c.r;
    bytes[i * 4 + 1] = c.g;
    bytes[i * 4 + 2] = c.b;
    bytes[i * 4 + 3] = c.a;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // An empty texture still gets 1x1 storage, with a null pointer so that GL reads no data.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(t.width(), 1), std::max(t.height(), 1), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, bytes.empty() ? nullptr : bytes.data());
  ApplySampling(t, false);
}

// Finds or creates the GL side of a texture and brings it up to date. Render textures are
// allocated once; a Texture2D is uploaded again when its version differs from the stored one. Both
// paths bind the texture to whichever unit is active.
TextureEntry* Entry(Texture& t) {
  Device& d = D();
  auto [it, added] = d.textures.try_emplace(t.GetInstanceID());
  TextureEntry& e = it->second;
  if (added) e.texture = &t;
  if (auto* rt = dynamic_cast<RenderTexture*>(&t)) {
    if (!e.name) AllocateTarget(e, *rt);
  } else if (auto* t2 = dynamic_cast<Texture2D*>(&t)) {
    if (e.version != t2->version()) {
      UploadPixels(e, *t2);
      e.version = t2->version();
    }
  }
  return &e;
}

void DeleteTexture(const TextureEntry& e) {
  if (e.fbo) glDeleteFramebuffers(1, &e.fbo);
  if (e.name) glDeleteTextures(1, &e.name);
  if (e.depth) glDeleteTextures(1, &e.depth);
}

// Uploads when the stored version differs from the mesh's, so an unchanged mesh costs a map lookup
// per draw.
MeshEntry* Entry(const Mesh& mesh) {
  Device& d = D();
  auto [it, added] = d.meshes.try_emplace(mesh.GetInstanceID());
  MeshEntry& e = it->second;
  if (added) {
    e.mesh = const_cast<Mesh*>(&mesh);
    glGenVertexArrays(1, &e.vao);
    glGenBuffers(1, &e.vbo);
    glGenBuffers(1, &e.ibo);
  }
  if (e.version != mesh.version()) {
    const Mesh::Data data = mesh.drawData();
    // Interleaved position, normal, uv.
    std::vector<float> vertices(data.vertices.size() * 8, 0.0f);
    for (size_t i = 0; i < data.vertices.size(); ++i) {
      // Normals or uvs that are missing, or shorter than the vertex list, leave zeros for the
      // remaining vertices.
      float* v = &vertices[i * 8];
      v[0] = data.vertices[i].x, v[1] = data.vertices[i].y, v[2] = data.vertices[i].z;
      if (i < data.normals.size()) v[3] = data.normals[i].x, v[4] = data.normals[i].y, v[5] = data.normals[i].z;
      if (i < data.uv.size()) v[6] = data.uv[i].x, v[7] = data.uv[i].y;
    }
    // The vertex array records the index buffer and the attribute pointers, so it must be bound
    // first. DrawPass then needs to bind just the vertex array.
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.triangles.size() * sizeof(int)), data.triangles.data(),
                 GL_STATIC_DRAW);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    // The stride is 8 floats of 4 bytes, 32 in all: position at byte 0, normal at 12, uv at 24.
    // Attribute numbers 0 to 2 match the locations in kVertexPrelude.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(12));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(24));
    // Unbound so that later index buffer bindings do not change this mesh's vertex array.
    glBindVertexArray(0);
    e.indexCount = GLsizei(data.triangles.size());
    e.version = mesh.version();
  }
  return &e;
}

// ---- programs ----

const char* kVertexPrelude = R"(
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
)";
// Goes in front of both stages. Fragment shaders in ES have no default float precision, and a
// uniform declared in both stages must have the same precision in each, so it is stated here once
// for both.
const char* kCommonPrelude = R"(precision highp float;
precision highp int;
precision highp sampler2D;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
uniform vec4 _ScreenParams;
uniform vec3 _WorldSpaceCameraPos;
uniform float _Time;
uniform vec4 _ProjectionParams;
)";

// Returns 0 after logging the compiler's message, at most 2047 characters of it. On success the
// caller owns the shader and must delete it.
GLuint Compile(GLenum stage, const std::string& source, const std::string& where) {
  GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Debug::LogError("Drawing: " + where + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                    " shader does not compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint Link(const std::string& vertex, const std::string& fragment, const std::string& where) {
  // Both stages are compiled even if the first fails, so one run reports the errors of both.
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, where), fs = Compile(GL_FRAGMENT_SHADER, fragment, where);
  GLuint p = 0;
  if (vs && fs) {
    p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[2048];
      glGetProgramInfoLog(p, sizeof log, nullptr, log);
      Debug::LogError("Drawing: " + where + " does not link: " + log);
      glDeleteProgram(p);
      p = 0;
    }
  }
  // A shader attached to a program is just marked for deletion here and goes when the program
  // does, so a linked program keeps working.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  return p;
}

// Compiles one keyword variant of a pass and records its uniforms. A failed build returns a
// Program whose name is 0.
Program BuildProgram(const ShaderDefinition& shader, const ShaderPass& pass, uint32_t keywords) {
  // GLSL requires the version line to come first, so the keyword defines follow it. With keywords
  // A, B, C and mask 5 (binary 101), A and C are defined as 1.
  std::string defines = "#version 300 es\n";
  for (size_t k = 0; k < pass.keywords.size() && k < 32; ++k)
    if (keywords & (1u << k)) defines += "#define " + pass.keywords[k] + " 1\n";
  const std::string where = "shader '" + shader.name + "' pass '" + pass.lightMode + "'";
  Program p;
  p.name = Link(defines + kCommonPrelude + kVertexPrelude + pass.vertex,
                defines + kCommonPrelude + "out vec4 fragColor;\n" + pass.fragment, where);
  if (!p.name) return p;
  p.objectToWorld = glGetUniformLocation(p.name, "_ObjectToWorld");
  p.matrixVP = glGetUniformLocation(p.name, "_MatrixVP");
  p.screenParams = glGetUniformLocation(p.name, "_ScreenParams");
  p.cameraPosition = glGetUniformLocation(p.name, "_WorldSpaceCameraPos");
  p.time = glGetUniformLocation(p.name, "_Time");
  p.projection = glGetUniformLocation(p.name, "_ProjectionParams");
  GLint count = 0;
  glGetProgramiv(p.name, GL_ACTIVE_UNIFORMS, &count);
  int unit = 0;
  // glUniform1i below writes to the program in use, so this one must be current before the sampler
  // units are assigned.
  glUseProgram(p.name);
  for (GLint i = 0; i < count; ++i) {
    char name[128];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(p.name, GLuint(i), sizeof name, nullptr, &size, &type, name);
    const std::string n = name;
    // DrawPass sets these from the view, the target and the object's matrix, so they are kept out
    // of the property lookup.
    if (n.starts_with("_ObjectToWorld") || n == "_MatrixVP" || n == "_ScreenParams" || n == "_WorldSpaceCameraPos" ||
        n == "_Time" || n == "_ProjectionParams")
      continue;
    Uniform u;
    u.location = glGetUniformLocation(p.name, name);
    u.type = type;
    u.propertyId = Shader::PropertyToID(n);
    for (const auto& def : shader.defaults)
      if (def.name == n) u.fallback = def.value;
    if (type == GL_SAMPLER_2D) {
      // Samplers get units 0, 1, 2 in the order GL lists them. The unit is stored in the program
      // once here, and later draws just bind textures to it.
      u.unit = unit++;
      u.blackDefault = std::find(shader.blackTextures.begin(), shader.blackTextures.end(), n) != shader.blackTextures.end();
      glUniform1i(u.location, u.unit);
    }
    p.uniforms.push_back(u);
  }
  return p;
}

// Returns null when the variant did not build. The failure is cached like a success, so its error
// is logged once and the pass is skipped until the shader library's version changes.
const Program* ProgramFor(const ShaderDefinition& shader, const ShaderPass& pass, uint32_t keywords) {
  Device& d = D();
  if (d.programsVersion != ShaderLibrary::version()) {
    for (auto& [key, p] : d.programs)
      if (p.name) glDeleteProgram(p.name);
    d.programs.clear();
    d.programsVersion = ShaderLibrary::version();
  }
  auto it = d.programs.find({&pass, keywords});
  if (it == d.programs.end()) it = d.programs.emplace(ProgramKey{&pass, keywords}, BuildProgram(shader, pass, keywords)).first;
  return it->second.name ? &it->second : nullptr;
}

// ---- drawing ----

GLenum BlendToGl(int factor) {
  switch (BlendFactor(factor)) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::DstColor: return GL_DST_COLOR;
    case BlendFactor::SrcColor: return GL_SRC_COLOR;
    case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DstAlpha: return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
    case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
  }
  return GL_ONE;
}

// A state with a property name takes its value from the material, integer first, then float
// rounded to the nearest whole number, so 0.6 counts as 1. Without a name, or when the material
// lacks the property, the pass's own value holds.
int StateOf(const StateValue& v, const Material& m) {
  if (v.property.empty()) return v.value;
  const int id = Shader::PropertyToID(v.property);
  if (m.HasInt(id)) return m.GetInt(id);
  if (m.HasFloat(id)) return int(std::lround(m.GetFloat(id)));
  return v.value;
}

// Bit k stands for the pass's keyword k, the same numbering BuildProgram reads, so the two loops
// must agree. Keywords past the 32nd have no bit and no effect.
uint32_t KeywordMask(const ShaderPass& pass, const Material& m) {
  uint32_t mask = 0;
  for (size_t k = 0; k < pass.keywords.size() && k < 32; ++k)
    if (m.IsKeywordEnabled(pass.keywords[k])) mask |= 1u << k;
  return mask;
}

void BindTexture(const Uniform& u, Texture* t) {
  // Selected before Entry, since an upload binds the texture to the active unit and would
  // otherwise replace another sampler's texture.
  glActiveTexture(GLenum(GL_TEXTURE0 + u.unit));
  if (!t) {
    glBindTexture(GL_TEXTURE_2D, u.blackDefault ? D().black : D().white);
    return;
  }
  TextureEntry* e = Entry(*t);
  glActiveTexture(GLenum(GL_TEXTURE0 + u.unit));
  glBindTexture(GL_TEXTURE_2D, e->name);
}

// Values are looked up in the property block, then the material, then the globals, then the
// shader's default. Uniforms keep their values in the program between draws, so they are written
// again each time; otherwise one material's values would show up on the next that shares the
// program.
void SetUniforms(const Program& p, const Material& m, const MaterialPropertyBlock* block) {
  for (const Uniform& u : p.uniforms) {
    const int id = u.propertyId;
    if (u.type == GL_SAMPLER_2D) {
      // A source that has the property wins even if its texture is null; BindTexture then uses the
      // white or black texture and does not look further.
      Texture* t = block && block->HasTexture(id) ? block->GetTexture(id)
                   : m.HasTexture(id)             ? m.GetTexture(id)
                                                  : Shader::GetGlobalTexture(id);
      BindTexture(u, t);
      continue;
    }
    if (u.type == GL_FLOAT || u.type == GL_INT) {
      float f = u.fallback.x;
      if (block && block->HasFloat(id)) f = block->GetFloat(id);
      else if (block && block->HasInt(id)) f = float(block->GetInt(id));
      else if (m.HasFloat(id)) f = m.GetFloat(id);
      else if (m.HasInt(id)) f = float(m.GetInt(id));
      else if (Shader::HasGlobalFloat(id)) f = Shader::GetGlobalFloat(id);
      if (u.type == GL_INT) glUniform1i(u.location, int(std::lround(f)));
      else glUniform1f(u.location, f);
      continue;
    }
    // At the block and material levels a colour takes precedence over a vector with the same ID.
    // Shorter uniform types use the leading components.
    Vector4 v = u.fallback;
    if (block && block->HasColor(id)) v = block->GetColor(id).ToVector4();
    else if (block && block->HasVector(id)) v = block->GetVector(id);
    else if (m.HasColor(id)) v = m.GetColor(id).ToVector4();
    else if (m.HasVector(id)) v = m.GetVector(id);
    else if (Shader::HasGlobalVector(id)) v = Shader::GetGlobalVector(id);
    if (u.type == GL_FLOAT_VEC4) glUniform4f(u.location, v.x, v.y, v.z, v.w);
    else if (u.type == GL_FLOAT_VEC3) glUniform3f(u.location, v.x, v.y, v.z);
    else if (u.type == GL_FLOAT_VEC2) glUniform2f(u.location, v.x, v.y);
  }
}

// Sets all the blend, depth and cull state it depends on, so the result does not depend on which
// draw came before.
void DrawPass(const ShaderDefinition& shader, const ShaderPass& pass, const MeshEntry& mesh, const Matrix4x4& matrix,
              const Material& m, const MaterialPropertyBlock* block, const RenderStateBlock* stateBlock) {
  const Program* p = ProgramFor(shader, pass, KeywordMask(pass, m));
  if (!p) return;
  Device& d = D();
  glUseProgram(p->name);
  // The matrices are column-major as glm stores them, which is what GL expects, so nothing is
  // transposed.
  glUniformMatrix4fv(p->objectToWorld, 1, GL_FALSE, &matrix.AsGlm()[0][0]);
  glUniformMatrix4fv(p->matrixVP, 1, GL_FALSE, &d.view.viewProjection.AsGlm()[0][0]);
  // Clamped to 1 so the reciprocals stay finite. A 200x100 target gives (200, 100, 0.005, 0.01).
  const float w = float(std::max(d.targetWidth, 1)), h = float(std::max(d.targetHeight, 1));
  glUniform4f(p->screenParams, w, h, 1.0f / w, 1.0f / h);
  glUniform3f(p->cameraPosition, d.view.cameraPosition.x, d.view.cameraPosition.y, d.view.cameraPosition.z);
  glUniform1f(p->time, d.view.time);
  glUniform4f(p->projection, 1.0f, d.view.nearClip, d.view.farClip, 1.0f / d.view.farClip);
  SetUniforms(*p, m, block);

  const int src = StateOf(pass.srcBlend, m), dst = StateOf(pass.dstBlend, m);
  // One and Zero replace the destination outright, which is the same as no blending.
  if (src == int(BlendFactor::One) && dst == int(BlendFactor::Zero)) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(BlendToGl(src), BlendToGl(dst));
  }
  bool zWrite = StateOf(pass.zWrite, m) != 0;
  bool zTest = pass.zTest;
  GLenum compare = GL_LEQUAL;
  // A depth state block overrides both the pass and the material's depth write.
  if (stateBlock && stateBlock->mask == RenderStateBlock::Mask::Depth) {
    zWrite = stateBlock->depthWrite;
    zTest = stateBlock->depthCompare != CompareFunction::Always;
    compare = stateBlock->depthCompare == CompareFunction::Less ? GL_LESS : GL_LEQUAL;
  }
  glDepthMask(zWrite ? GL_TRUE : GL_FALSE);
  // GL writes depth only while the depth test is enabled. A pass that writes without testing
  // therefore keeps the test on with GL_ALWAYS, which lets every fragment through.
  if (zTest || zWrite) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(zTest ? compare : GL_ALWAYS);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  if (pass.cullBack) {
    // Meshes wind clockwise seen from the front in the engine's left-handed world; the view
    // matrix mirrors z, so on the screen front faces turn clockwise.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
  } else {
    glDisable(GL_CULL_FACE);
  }
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

const char* kUiVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
out vec2 fragUv;
out vec4 fragTint;
void main() {
  fragUv = uv;
  fragTint = color;
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kUiFragment = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 fragUv;
in vec4 fragTint;
out vec4 fragColor;
void main() { fragColor = texture(image, fragUv) * fragTint; }
)";

}  // namespace

// The white and black textures and the UI program are kept. Meshes and textures still in use get
// new GL objects at their next draw, because their entries are gone.
void ReleaseAll() {
  if (!OnContextThread()) return;
  Device& d = D();
  for (auto& [id, e] : d.meshes) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ibo);
  }
  for (auto& [id, e] : d.textures) DeleteTexture(e);
  for (auto& [key, p] : d.programs)
    if (p.name) glDeleteProgram(p.name);
  d.meshes.clear();
  d.textures.clear();
  d.programs.clear();
  d.warned.clear();
}

void CollectDead() {
  if (!Ready("CollectDead")) return;
  Device& d = D();
  if (!d.white) {
    d.white = SolidTexture(255);
    d.black = SolidTexture(0);
  }
  // The predicate deletes the GL objects itself just before the entry is erased, as the entry
  // holds their only names.
  std::erase_if(d.meshes, [](const auto& kv) {
    const MeshEntry& e = kv.second;
    if (e.mesh) return false;
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ibo);
    return true;
  });
  std::erase_if(d.textures, [](const auto& kv) {
    if (kv.second.texture) return false;
    DeleteTexture(kv.second);
    return true;
  });
}

void BindTarget(RenderTexture& target) {
  if (!Ready("BindTarget")) return;
  TextureEntry* e = Entry(target);
  // Bound after Entry, which may have bound a framebuffer of its own while allocating.
  glBindFramebuffer(GL_FRAMEBUFFER, e->fbo);
  D().targetWidth = target.width();
  D().targetHeight = target.height();
  glViewport(0, 0, target.width(), target.height());
}

void Clear(bool depth, bool color, const Color& value) {
  if (!Ready("Clear")) return;
  GLbitfield bits = 0;
  if (color) {
    glClearColor(value.r, value.g, value.b, value.a);
    // glClear obeys the write masks, and DrawUi or a pass without depth writes leaves the depth
    // mask off. Both masks are turned on first, or the clear would do nothing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (bits) glClear(bits);
}

namespace {
void Blit(RenderTexture& from, RenderTexture& to, GLbitfield what) {
  // Both entries are fetched before binding, because allocating either one changes the bound
  // framebuffer.
  TextureEntry* src = Entry(from);
  TextureEntry* dst = Entry(to);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, src->fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dst->fbo);
  // GL accepts depth copies with nearest filtering only.
  glBlitFramebuffer(0, 0, from.width(), from.height(), 0, 0, to.width(), to.height(), what, GL_NEAREST);
  // Leaves the source bound for both reading and drawing. The viewport and the recorded target
  // size are not touched, so call BindTarget before drawing to another target.
  glBindFramebuffer(GL_FRAMEBUFFER, src->fbo);
}
}  // namespace

void CopyDepth(RenderTexture& from, RenderTexture& to) {
  if (Ready("CopyDepth")) Blit(from, to, GL_DEPTH_BUFFER_BIT);
}

void CopyColor(RenderTexture& from, RenderTexture& to) {
  if (Ready("CopyColor")) Blit(from, to, GL_COLOR_BUFFER_BIT);
}

void ReadPixels(RenderTexture& from, std::vector<uint8_t>& rgba) {
  if (!Ready("ReadPixels")) return;
  const int w = from.width(), h = from.height();
  rgba.resize(size_t(w) * size_t(h) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, Entry(from)->fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL rows run from the bottom; pictures from the top.
  const size_t row = size_t(w) * 4;
  // Swaps rows from both ends towards the middle. With 5 rows, 0 trades with 4 and 1 with 3, and
  // row 2 stays.
  for (int y = 0; y < h / 2; ++y)
    std::swap_ranges(rgba.begin() + std::ptrdiff_t(size_t(y) * row), rgba.begin() + std::ptrdiff_t(size_t(y + 1) * row),
                     rgba.begin() + std::ptrdiff_t(size_t(h - 1 - y) * row));
}

Color ReadPixel(RenderTexture& from, int x, int y) {
  if (!Ready("ReadPixel")) return {};
  glBindFramebuffer(GL_FRAMEBUFFER, Entry(from)->fbo);
  if (from.descriptor().colorFormat == RenderTextureFormat::DefaultHDR) {
    float v[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_FLOAT, v);
    return {v[0], v[1], v[2], v[3]};
  }
  uint8_t v[4] = {};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, v);
  return Color(Color32(v[0], v[1], v[2], v[3]));
}

void SetView(const View& view) { D().view = view; }

void DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, const Material& material, const MaterialPropertyBlock* block,
              int shaderPass, std::span<const ShaderTagId> tags, const RenderStateBlock* stateBlock) {
  if (!Ready("DrawMesh")) return;
  const ShaderDefinition* shader = ShaderLibrary::Find(material.shaderName());
  if (!shader) {
    WarnOnce("Drawing: no shader '" + material.shaderName() + "' (material '" + material.name() + "'); not drawn");
    return;
  }
  const MeshEntry* e = Entry(mesh);
  if (e->indexCount == 0) return;
  // An explicit pass index ignores the tags, and one past the last pass draws nothing.
  if (shaderPass >= 0) {
    if (size_t(shaderPass) < shader->passes.size())
      DrawPass(*shader, shader->passes[size_t(shaderPass)], *e, matrix, material, block, stateBlock);
    return;
  }
  if (tags.empty()) {
    for (const ShaderPass& pass : shader->passes) DrawPass(*shader, pass, *e, matrix, material, block, stateBlock);
    return;
  }
  // Tags are the outer loop so that their order, not the order of the passes, decides what is
  // drawn first. A tag listed twice draws its passes twice.
  for (const ShaderTagId& tag : tags)
    for (const ShaderPass& pass : shader->passes)
      if (pass.lightMode == tag.name) DrawPass(*shader, pass, *e, matrix, material, block, stateBlock);
}

void DrawUi(std::span<const UiVertex> triangles, Texture* texture, const Rect* scissor) {
  if (!Ready("DrawUi") || triangles.empty()) return;
  Device& d = D();
  // Built on first use. The attribute setup is recorded in uiVao and must match the layout of
  // UiVertex: two floats, two floats, four floats.
  if (!d.ui.name) {
    d.ui.name = Link(kUiVertex, kUiFragment, "the UI shader");
    if (!d.ui.name) return;
    glGenVertexArrays(1, &d.uiVao);
    glGenBuffers(1, &d.uiVbo);
    glBindVertexArray(d.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.uiVbo);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
  }
  glUseProgram(d.ui.name);
  glUniform2f(glGetUniformLocation(d.ui.name, "targetSize"), float(std::max(d.targetWidth, 1)),
              float(std::max(d.targetHeight, 1)));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture ? Entry(*texture)->name : d.white);
  glUniform1i(glGetUniformLocation(d.ui.name, "image"), 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75, where the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(d.uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, d.uiVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(triangles.size_bytes()), triangles.data(), GL_STREAM_DRAW);
  if (scissor) {
    // Whole pixels whose centres lie inside the rectangle.
    const auto x0 = GLint(std::lround(scissor->xMin())), y0 = GLint(std::lround(scissor->yMin()));
    // Edges at 10.4 and 20.6 round to 10 and 21, which covers pixels 10 to 20.
    const auto x1 = GLint(std::lround(scissor->xMax())), y1 = GLint(std::lround(scissor->yMax()));
    glEnable(GL_SCISSOR_TEST);
    // GL rejects negative sizes, so an inverted rectangle becomes an empty one and nothing is
    // drawn.
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
  }
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(triangles.size()));
  // Turned off again because the scissor would also cut later clears, copies and mesh draws.
  if (scissor) glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace engine::gpu
