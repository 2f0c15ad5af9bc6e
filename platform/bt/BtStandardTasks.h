#pragma once

#include <string>

#include "platform/bt/BehaviourTree.h"
#include "platform/bt/BtFieldReader.h"
#include "platform/bt/BtTask.h"

namespace Engine {

// Runs for "seconds" of the tree's clock, then succeeds.
class BtWait : public BtActionTask {
public:
    ENGINE_CLASS(BtWait, BtActionTask)
    void Bind(BtFieldReader& fields) override;
    // What its next tick at the context's time answers: still running.
    bool StillWaiting(const BtContext& context) const;

protected:
    void OnStart(BtContext& context) override;
    BtStatus OnTick(BtContext& context) override;

private:
    BtParam<float> _seconds;
    float _startedAt = 0.0f;
};

// Writes "value" into the bool variable "variable" and succeeds.
class BtSetBool : public BtActionTask {
public:
    ENGINE_CLASS(BtSetBool, BtActionTask)
    void Bind(BtFieldReader& fields) override;

protected:
    BtStatus OnTick(BtContext& context) override;

private:
    BtParam<bool> _variable;
    BtParam<bool> _value;
};

// Raises the tree event "event" and succeeds.
class BtSendEvent : public BtActionTask {
public:
    ENGINE_CLASS(BtSendEvent, BtActionTask)
    void Bind(BtFieldReader& fields) override;

protected:
    BtStatus OnTick(BtContext& context) override;

private:
    std::string _event;
    BehaviourTree::EventKey _key;
};

// True when the bool "variable" equals "value" (true when left out).
class BtCheckBool : public BtConditionTask {
public:
    ENGINE_CLASS(BtCheckBool, BtConditionTask)
    void Bind(BtFieldReader& fields) override;

protected:
    bool Check(BtContext& context) override;

private:
    BtParam<bool> _variable;
    BtParam<bool> _value{true};
};

}  // namespace Engine
