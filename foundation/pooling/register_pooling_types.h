#pragma once
namespace zelto {
// Registers the pooling module's content types.
void RegisterPoolingTypes();
}  // namespace zelto
