#pragma once

namespace Tundralis::SimpleStateMachine {

// Base of a state's data container: the requests and references a state, the
// decider's conditions and outside requesters share. It lives as long as the
// machine and keeps its values across state changes.
template <typename DataSource>
class DataContainer {
public:
    explicit DataContainer(DataSource* source) : _source(source) {}
    virtual ~DataContainer() = default;
    DataContainer(const DataContainer&) = delete;
    DataContainer& operator=(const DataContainer&) = delete;

    DataSource* Source() const { return _source; }

protected:
    DataSource* _source;  // the owner; never replaced, never owned
};

}  // namespace Tundralis::SimpleStateMachine
