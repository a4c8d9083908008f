/*
 * Numbers objects from 1 in construction order and gives each its own lifetime token.
 */
#include "engine/Object.h"

namespace engine {
namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), lifetime_(std::make_shared<char>(0)) {}

}  // namespace engine
