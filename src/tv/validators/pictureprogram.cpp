#include "tv/validators/pictureprogram.h"

#include <algorithm>

#include "tv/validators/picturetree.h"

namespace {

char upCase(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool isLetter(char c)
{
    const char u = upCase(c);
    return u >= 'A' && u <= 'Z';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Sizes are added and multiplied with a ceiling so that huge repetition
// counts cannot overflow.
constexpr std::size_t sizeCeiling = TPictureProgram::maxProgram + 1;

std::size_t satAdd(std::size_t a, std::size_t b)
{
    return std::min(a + b, sizeCeiling);
}

std::size_t satMul(std::size_t a, std::size_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return a > sizeCeiling / b ? sizeCeiling : std::min(a * b, sizeCeiling);
}

} // namespace

// Turns a picture tree into a program. A counted repetition becomes that many
// copies of its body; copies that no input of up to maxInput characters can
// reach are left out, so "*1000#" costs no more than "*256#".
class PictureCompiler {
public:
    PictureCompiler(const TPicTree& t, std::vector<TPictureProgram::Instr>& p) : tree(t), prog(p) {}

    bool compile()
    {
        const std::size_t n = tree.nodes.size();
        minLen.assign(n, 0);
        copies.assign(n, 0);
        size.assign(n, 0);
        // Kids come before their parents, so one pass in index order works.
        for (std::size_t i = 0; i < n; ++i)
            measure(static_cast<int>(i));
        if (satAdd(size[tree.root], 1) > TPictureProgram::maxProgram)
            return false;
        prog.reserve(size[tree.root] + 1);
        emit(tree.root);
        prog.push_back({TPictureProgram::Op::Match});
        return true;
    }

private:
    using Op = TPictureProgram::Op;
    const TPicTree& tree;
    std::vector<TPictureProgram::Instr>& prog;
    std::vector<std::size_t> minLen; // shortest complete match
    std::vector<std::size_t> copies; // Repeat: copies actually emitted
    std::vector<std::size_t> size;   // instructions emitted

    void measure(int i)
    {
        const TPicNode& node = tree.nodes[i];
        switch (node.op) {
        case TPicOp::Seq:
            for (int k : node.kids) {
                minLen[i] = satAdd(minLen[i], minLen[k]);
                size[i] = satAdd(size[i], size[k]);
            }
            break;
        case TPicOp::Alt:
            minLen[i] = sizeCeiling;
            for (int k : node.kids) {
                minLen[i] = std::min(minLen[i], minLen[k]);
                size[i] = satAdd(size[i], satAdd(size[k], 2)); // split + jump around each
            }
            break;
        case TPicOp::Optional:
            minLen[i] = 0;
            size[i] = satAdd(size[node.kids[0]], 1);
            break;
        case TPicOp::Repeat: {
            const int body = node.kids[0];
            if (node.count < 0) {
                minLen[i] = 0;
                size[i] = satAdd(size[body], 2);
                break;
            }
            // With input of at most maxInput characters, iteration k can only
            // be entered after (k - 1) * minLen[body] characters; a body that
            // can match nothing needs one copy per character at most, plus one.
            const std::size_t reach =
                minLen[body] > 0 ? TPictureProgram::maxInput / minLen[body] + 1 : TPictureProgram::maxInput + 1;
            copies[i] = std::min(static_cast<std::size_t>(node.count), reach);
            minLen[i] = satMul(static_cast<std::size_t>(node.count), minLen[body]);
            size[i] = satMul(copies[i], size[body]);
            break;
        }
        default:
            minLen[i] = 1;
            size[i] = 1;
            break;
        }
    }

    int here() const { return static_cast<int>(prog.size()); }

    int push(Op op, int x = 0, int y = 0)
    {
        prog.push_back({op, 0, x, y});
        return here() - 1;
    }

    // Recursion follows the tree's nesting, which the parser limits.
    void emit(int i)
    {
        const TPicNode& node = tree.nodes[i];
        switch (node.op) {
        case TPicOp::Digit: push(Op::Digit); break;
        case TPicOp::Letter: push(Op::Letter); break;
        case TPicOp::LetterUp: push(Op::LetterUp); break;
        case TPicOp::AnyUp: push(Op::AnyUp); break;
        case TPicOp::Any: push(Op::Any); break;
        case TPicOp::Literal: prog.push_back({Op::Literal, node.ch}); break;
        case TPicOp::Seq:
            for (int k : node.kids)
                emit(k);
            break;
        case TPicOp::Alt: {
            std::vector<int> exits;
            for (std::size_t a = 0; a < node.kids.size(); ++a) {
                if (a + 1 == node.kids.size()) {
                    emit(node.kids[a]);
                    break;
                }
                const int split = push(Op::Split, here() + 1);
                emit(node.kids[a]);
                exits.push_back(push(Op::Jmp));
                prog[split].y = here();
            }
            for (int j : exits)
                prog[j].x = here();
            break;
        }
        case TPicOp::Optional: {
            const int split = push(Op::Split, here() + 1);
            emit(node.kids[0]);
            prog[split].y = here();
            break;
        }
        case TPicOp::Repeat:
            if (node.count < 0) {
                const int split = push(Op::Split, here() + 1);
                emit(node.kids[0]);
                push(Op::Jmp, split);
                prog[split].y = here();
            } else {
                for (std::size_t c = 0; c < copies[i]; ++c)
                    emit(node.kids[0]);
            }
            break;
        }
    }
};

TPictureProgram::TPictureProgram(std::string_view pic)
{
    TPicTree tree;
    if (!parsePicture(pic, tree))
        return;
    PictureCompiler compiler(tree, prog);
    ok = compiler.compile();
    if (!ok)
        prog.clear();
}

bool TPictureProgram::accepts(const Instr& in, char c)
{
    switch (in.op) {
    case Op::Digit: return isDigit(c);
    case Op::Letter:
    case Op::LetterUp: return isLetter(c);
    case Op::AnyUp:
    case Op::Any: return true;
    case Op::Literal: return upCase(c) == upCase(in.ch);
    default: return false;
    }
}

char TPictureProgram::transform(const Instr& in, char c)
{
    switch (in.op) {
    case Op::LetterUp:
    case Op::AnyUp: return upCase(c);
    case Op::Literal: return in.ch;
    default: return c;
    }
}

namespace {

// A way of matching that has reached a character-taking instruction (or the
// end of the program) after some characters: pc, and the index of the
// thread it came from in the previous step's list.
struct Thread {
    int pc;
    int parent;
};

} // namespace

TPicResult TPictureProgram::match(std::string& input, bool autoFill) const
{
    const TPicResult r = matchDetailed(input, autoFill);
    if (r == prAmbiguous)
        return prComplete;
    if (r == prIncompNoFill)
        return prIncomplete;
    return r;
}

TPicResult TPictureProgram::matchDetailed(std::string& input, bool autoFill) const
{
    if (!ok)
        return prSyntax;
    if (input.empty())
        return prEmpty;
    if (input.size() > maxInput)
        return prError;

    std::string s = input;
    std::vector<std::vector<Thread>> steps; // steps[k]: threads after k characters
    std::vector<unsigned> mark(prog.size(), 0);
    unsigned stamp = 0;
    std::vector<int> stack;

    // Adds the threads reachable from pc without taking a character, in order
    // of preference; a position already reached in this step is not added again.
    auto follow = [&](std::vector<Thread>& list, int pc, int parent) {
        stack.push_back(pc);
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            if (mark[p] == stamp)
                continue;
            mark[p] = stamp;
            const Instr& in = prog[p];
            if (in.op == Op::Jmp) {
                stack.push_back(in.x);
            } else if (in.op == Op::Split) {
                stack.push_back(in.y);
                stack.push_back(in.x);
            } else {
                list.push_back({p, parent});
            }
        }
    };

    steps.emplace_back();
    ++stamp;
    follow(steps[0], 0, -1);

    TPicResult result = prError;
    int chosen = -1; // index of the winning thread in the last step
    for (std::size_t k = 0;; ++k) {
        const std::vector<Thread>& current = steps[k];
        if (k == s.size()) {
            bool more = false;
            for (std::size_t t = 0; t < current.size(); ++t) {
                if (prog[current[t].pc].op == Op::Match) {
                    if (chosen < 0)
                        chosen = static_cast<int>(t);
                } else {
                    more = true;
                }
            }
            if (chosen >= 0) {
                result = more ? prAmbiguous : prComplete;
                break;
            }
            // Incomplete. A literal that every way needs next is filled in.
            chosen = 0;
            const Instr& first = prog[current[0].pc];
            bool forced = first.op == Op::Literal;
            for (const Thread& t : current)
                forced = forced && prog[t.pc].op == Op::Literal && prog[t.pc].ch == first.ch;
            if (!forced) {
                result = prIncompNoFill;
                break;
            }
            if (!autoFill || s.size() >= maxInput) {
                result = prIncomplete;
                break;
            }
            s += first.ch;
            chosen = -1;
        }
        const char c = s[k];
        std::vector<Thread> next;
        ++stamp;
        for (std::size_t t = 0; t < steps[k].size(); ++t) {
            const Thread th = steps[k][t];
            if (accepts(prog[th.pc], c))
                follow(next, th.pc + 1, static_cast<int>(t));
        }
        if (next.empty())
            return prError;
        steps.push_back(std::move(next));
    }

    // Walk the winning thread back and apply what each instruction does to
    // the character it took.
    int idx = chosen;
    for (std::size_t k = s.size(); k > 0; --k) {
        const int parent = steps[k][idx].parent;
        s[k - 1] = transform(prog[steps[k - 1][parent].pc], s[k - 1]);
        idx = parent;
    }
    input = std::move(s);
    return result;
}
