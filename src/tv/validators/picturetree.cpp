/*
 * Turns a picture string into a TPicTree by recursive descent: alternatives splits on commas into
 * sequences, each sequence collects elements until a comma, a closing bracket or the end, and each
 * element reads one code, a group, an optional part or a repetition. Nodes are appended only after
 * their kids, so the index the top call returns is the last node. parsePicture empties the tree
 * before parsing and again on failure, so a failed parse leaves no partial nodes.
 */
#include "tv/validators/picturetree.h"

namespace {

class PictureParser {
public:
    PictureParser(std::string_view p, TPicTree& t) : pic(p), tree(t) {}

    bool parse()
    {
        // Closer 0 means the whole picture must be consumed.
        const int root = alternatives(0, '\0');
        if (root < 0)
            return false;
        tree.root = root;
        return true;
    }

private:
    std::string_view pic;
    TPicTree& tree;
    std::size_t at = 0;

    bool atEnd() const { return at >= pic.size(); }
    bool atTerminator() const { return atEnd() || pic[at] == '}' || pic[at] == ']' || pic[at] == ','; }

    int add(TPicNode node)
    {
        tree.nodes.push_back(std::move(node));
        return static_cast<int>(tree.nodes.size()) - 1;
    }

    // Alternatives up to `closer` (consumed), or to the end when closer is 0.
    int alternatives(int depth, char closer)
    {
        TPicNode alt;
        alt.op = TPicOp::Alt;
        for (;;) {
            const int s = sequence(depth);
            if (s < 0)
                return -1;
            alt.kids.push_back(s);
            // A trailing comma adds an empty Seq as the last alternative: "a," gives an Alt of
            // Seq(a) and Seq().
            if (!atEnd() && pic[at] == ',') {
                ++at;
                continue;
            }
            break;
        }
        if (closer == '\0') {
            if (!atEnd())
                return -1; // a "}" or "]" without its opening
        } else {
            if (atEnd() || pic[at] != closer)
                return -1;
            ++at;
        }
        // A single alternative is returned as its Seq, and no Alt node is added: "##" gives Digit,
        // Digit, Seq with root 2.
        if (alt.kids.size() == 1)
            return alt.kids[0];
        return add(std::move(alt));
    }

    int sequence(int depth)
    {
        TPicNode seq;
        seq.op = TPicOp::Seq;
        while (!atTerminator()) {
            // Each group, optional part and repeated body raises depth by one, which bounds the
            // recursion.
            const int e = element(depth + 1);
            if (e < 0)
                return -1;
            seq.kids.push_back(e);
        }
        return add(std::move(seq));
    }

    int element(int depth)
    {
        if (depth > maxPictureNesting)
            return -1;
        TPicNode node;
        // Callers reach this only when atTerminator is false, so pic[at] exists.
        const char c = pic[at++];
        switch (c) {
        case '#': node.op = TPicOp::Digit; break;
        case '?': node.op = TPicOp::Letter; break;
        case '&': node.op = TPicOp::LetterUp; break;
        case '!': node.op = TPicOp::AnyUp; break;
        case '@': node.op = TPicOp::Any; break;
        case ';':
            if (atEnd())
                return -1;
            node.op = TPicOp::Literal;
            node.ch = pic[at++];
            break;
        case '{':
            // A group adds no node of its own; "{}" yields just an empty Seq.
            return alternatives(depth, '}');
        case '[': {
            const int body = alternatives(depth, ']');
            if (body < 0)
                return -1;
            node.op = TPicOp::Optional;
            node.kids.push_back(body);
            break;
        }
        case '*': {
            int count = -1;
            while (!atEnd() && pic[at] >= '0' && pic[at] <= '9') {
                const int digit = pic[at++] - '0';
                // Digits read as a decimal number, capped at every step so the value cannot
                // overflow; no digits leaves -1, meaning any number of times.
                count = count < 0 ? digit : count * 10 + digit;
                if (count > maxPictureCount)
                    count = maxPictureCount;
            }
            // Refuses "*" or "*3" followed by a comma, a closer or the end.
            if (atTerminator())
                return -1;
            // Only one element repeats: "*3##" repeats the first "#"; a group is needed to repeat
            // a run.
            const int body = element(depth + 1);
            if (body < 0)
                return -1;
            node.op = TPicOp::Repeat;
            node.count = count;
            node.kids.push_back(body);
            break;
        }
        default:
            node.op = TPicOp::Literal;
            node.ch = c;
            break;
        }
        return add(std::move(node));
    }
};

} // namespace

bool parsePicture(std::string_view pic, TPicTree& tree)
{
    tree = TPicTree();
    PictureParser parser(pic, tree);
    if (parser.parse())
        return true;
    tree = TPicTree();
    return false;
}
