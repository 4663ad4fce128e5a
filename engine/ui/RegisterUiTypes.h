#pragma once
// Registers the interface toolkit's component types (templates, automation driver, messages).
namespace engine {
void RegisterUiTypes();
}  // namespace engine
