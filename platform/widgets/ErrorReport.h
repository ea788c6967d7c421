#pragma once
// The application-wide error report.
//
// An error raised in an event handler ends that handler; the report shows its
// message in a modal error box (caption "Fehler", error icon, single button OK)
// and the program goes on. No exception may cross Qt's signal/slot or event
// machinery, so every handler runs through RunGuarded (directly, or through
// ConnectGuarded when a form connects it); handlers never repeat try/catch.
//
//     ConnectGuarded(btnCalc, &QPushButton::clicked, this, &TfrmLvMain::btnCalcClick);
//     ConnectGuarded(cbPosList, &TCustomFloatComboBox::closeUp, this, [this] { ... });
//     void TFloatEdit::focusOutEvent(QFocusEvent* e) { RunGuarded([&] { ... }); }
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// Shows AMessage in the modal error box and returns when the user presses OK.
void ShowErrorMessage(const QString& AMessage);

// Once the program ends on a quit signal, nobody may be there to answer a
// box, and a box would keep it from ending: from then on every report goes
// to standard error instead, and ShowErrorMessage returns at once.
void SetReportToStandardError(bool AOn);
bool ReportingToStandardError();
// Writes AMessage as one line on standard error.
void ReportOnStandardError(const QString& AMessage);

// Shows the exception's message (what(), read as UTF-8) in the error box.
void ShowException(const std::exception& E);

// Reports the exception being handled; call it only inside a catch block.
// Exceptions that are not std::exception get a general German message.
void HandleException() noexcept;

// Runs an event handler and reports whatever it throws.
template <class F> void RunGuarded(F&& AHandler) noexcept {
    try {
        std::forward<F>(AHandler)();
    } catch (...) {
        HandleException();
    }
}

namespace ErrorReportDetail {

template <class H, class Tuple, std::size_t... I>
constexpr bool FitsLeading(std::index_sequence<I...> /*unused*/) {
    return std::is_invocable_v<H&, std::tuple_element_t<I, Tuple>...>;
}

template <class H, class Tuple, std::size_t... I>
void CallLeading(H& AHandler, Tuple& AArgs, std::index_sequence<I...> /*unused*/) {
    std::invoke(AHandler, std::get<I>(AArgs)...);
}

// Calls AHandler with the longest leading part of the signal's arguments it
// accepts, as Qt does for plain slots (clicked(bool) may go to a handler
// without arguments).
template <std::size_t N, class H, class Tuple> void CallWithLeading(H& AHandler, Tuple& AArgs) {
    if constexpr (FitsLeading<H, Tuple>(std::make_index_sequence<N>{})) {
        CallLeading(AHandler, AArgs, std::make_index_sequence<N>{});
    } else if constexpr (N > 0) {
        CallWithLeading<N - 1>(AHandler, AArgs);
    } else {
        static_assert(N > 0, "the handler does not fit the signal's arguments");
    }
}

template <class H> struct TGuardedSlot {
    H FHandler;
    template <class... A> void operator()(A&&... AArgs) {
        RunGuarded([&] {
            auto args = std::forward_as_tuple(AArgs...);
            CallWithLeading<sizeof...(A)>(FHandler, args);
        });
    }
};

template <class Receiver, class Method> struct TMemberHandler {
    Receiver* FReceiver;
    Method FMethod;
    template <class... A>
    auto operator()(A&&... AArgs) const
        -> decltype(std::invoke(FMethod, FReceiver, std::forward<A>(AArgs)...)) {
        return std::invoke(FMethod, FReceiver, std::forward<A>(AArgs)...);
    }
};

} // namespace ErrorReportDetail

// Connects a signal to a handler (lambda or function object) that runs guarded.
// AContext ends the connection when it is destroyed and names the handler's thread.
template <class Sender, class Signal, class Handler>
requires(!std::is_member_function_pointer_v<std::decay_t<Handler>>) QMetaObject::Connection
    ConnectGuarded(const Sender* ASender, Signal ASignal, const QObject* AContext,
                   Handler&& AHandler, Qt::ConnectionType AType = Qt::AutoConnection) {
    return QObject::connect(
        ASender, ASignal, AContext,
        ErrorReportDetail::TGuardedSlot<std::decay_t<Handler>>{std::forward<Handler>(AHandler)},
        AType);
}

// Connects a signal to a member function of AReceiver (also the context) that runs guarded.
template <class Sender, class Signal, class Receiver, class Method>
requires std::is_member_function_pointer_v<Method> QMetaObject::Connection
ConnectGuarded(const Sender* ASender, Signal ASignal, Receiver* AReceiver, Method AMethod,
               Qt::ConnectionType AType = Qt::AutoConnection) {
    using THandler = ErrorReportDetail::TMemberHandler<Receiver, Method>;
    return QObject::connect(ASender, ASignal, AReceiver,
                            ErrorReportDetail::TGuardedSlot<THandler>{THandler{AReceiver, AMethod}},
                            AType);
}
